#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/asset.h"

/// Assets and templates by path. Each is read once and then shared; `CopyAsset` and `Instantiate` give private ones.
namespace Platform::Assets {

Ref<Object> Load(std::string_view path, TypeTest wanted);

/// Nothing, quietly, when there is no such file. A file with a mistake in it, a file of another class and a path that
/// leads out of the content folder give nothing too, and are logged.
template <class T>
Ref<T> Load(std::string_view path) {
    return static_cast<T*>(Load(path, IS_A<T>).Get());
}

/// What `Load` takes to find `object` again, in this run or the next. Empty for anything it did not load.
std::string PathOf(const Object& object);

/// The paths, as `Load` takes them, of the JSON assets whose text holds `word`: a quick way to find the few assets of a
/// class without reading them all. Scenes and the project file are not assets.
std::vector<std::string> PathsMentioning(std::string_view word);

/// Whether what is being read was asked for by the reading of a scene. Nothing that a scene holds can be read again
/// inside one of the assets that it needs, so a check may then load another asset.
bool IsReadingAScene();
/// Whether the asset at `path` has been read already, and whether it is being read now.
bool IsLoaded(std::string_view path);
bool IsBeingRead(std::string_view path);
/// For an author's mistake that the game plays on with, as it is meant to, such as a name that no definition has: told
/// with the file and place being read, as an error when the whole folder is checked and as a warning otherwise, and the
/// file still loads. Nothing is told outside reading, as of a copy: its file was told of when it was read.
void TellAuthor(std::string_view what);

/// Reads every file of the content folder and logs each mistake once, also those of the files that `first` reads.
/// Gives the number of files.
int CheckAll(const std::function<void()>& first = {});

}  // namespace Platform::Assets
