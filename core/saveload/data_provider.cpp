/*
 * Carries numbers over a text store, and maps a second store onto the device's preferences. The
 * base class turns floats and ints into text and back through the virtual `GetString` and
 * `SetString`, so a provider has to supply only the text side. The default provider overrides the
 * number methods too and hands each call to `Preferences`.
 */
#include "core/saveload/data_provider.h"

#include "platform/base/text.h"
#include "platform/device/preferences.h"
#include "platform/object/fields.h"

namespace Tessera::Core {

float IDataProvider::GetFloat(std::string_view key, float defaultValue) {
    // The default is not passed to `GetString`; it steps in only here, when the text yields no
    // number. A stored text that does not parse thus looks like a missing key.
    return ParseFloat(GetString(key)).value_or(defaultValue);
}

int IDataProvider::GetInt(std::string_view key, int defaultValue) {
    return ParseInt(GetString(key)).value_or(defaultValue);
}

void IDataProvider::SetFloat(std::string_view key, float value) { SetString(key, Value(value).ToText()); }

void IDataProvider::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void IDataProvider::Describe(Fields& fields) {
    fields("title", title);
    fields("description", description);
}

std::string DataProviderDefault::GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

float DataProviderDefault::GetFloat(std::string_view key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

int DataProviderDefault::GetInt(std::string_view key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

void DataProviderDefault::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

void DataProviderDefault::SetFloat(std::string_view key, float value) { Preferences::SetFloat(key, value); }
void DataProviderDefault::SetInt(std::string_view key, int value) { Preferences::SetInt(key, value); }
void DataProviderDefault::DeleteAll() { Preferences::DeleteAll(); }
void DataProviderDefault::DeleteKey(std::string_view key) { Preferences::DeleteKey(key); }
bool DataProviderDefault::HasKey(std::string_view key) { return Preferences::HasKey(key); }
// `SaveStore::Batch::Commit` puts the old values back when this is false.
bool DataProviderDefault::Commit() { return Preferences::Save(); }

}  // namespace Tessera::Core
