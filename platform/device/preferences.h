#pragma once

#include <string>
#include <string_view>

/// Small values that outlast the program, by key. An entry of another kind than the one asked for counts as missing,
/// and so does a stored number too large for its kind; each is told once, as a warning that names its key.
///
/// Reads come from memory. The engine commits each frame's changes in one transaction, so whenever the process dies,
/// the store holds the state at the end of some frame or `Save`, whole.
namespace Platform::Preferences {

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Commits now. When that fails it logs why and gives false: the file keeps what it had, and the changes wait in
/// memory for the next try.
bool Save();

/// For the engine: like `Save`, but after a failure it tries again only once something more has changed, and says
/// nothing it has said before.
void CommitChanges();

}  // namespace Platform::Preferences
