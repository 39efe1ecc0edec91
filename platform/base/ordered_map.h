#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Platform {

/// Lets a map with text keys be searched by `string_view`, without building a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A map with text keys, for when nobody can see its order.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

/// A map that lists its entries in insertion order. Like a vector's, its entries move when it changes.
template <class Key, class T>
class OrderedMap {
    static constexpr bool TEXT_KEYS = std::is_same_v<Key, std::string>;

public:
    using Entry = std::pair<Key, T>;
    using KeyView = std::conditional_t<TEXT_KEYS, std::string_view, Key>;

    int Count() const { return int(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    bool Contains(KeyView key) const { return positions.contains(key); }

    /// The value under `key`, or null.
    const T* Find(KeyView key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }
    T* Find(KeyView key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    /// Throws `NotFound`.
    const T& At(KeyView key) const {
        if (const T* value = Find(key)) return *value;
        throw NotFound(fmt::format("There is no entry {}", Quote(key)));
    }
    T& At(KeyView key) { return const_cast<T&>(std::as_const(*this).At(key)); }

    /// Makes a missing entry.
    T& operator[](KeyView key) {
        T* value = Find(key);
        return value ? *value : Add(key, T());
    }

    /// Throws `DuplicateKey`.
    T& Add(KeyView key, T value) {
        if (!positions.emplace(Key(key), entries.size()).second) {
            throw DuplicateKey(fmt::format("There is already an entry {}", Quote(key)));
        }
        return entries.emplace_back(Key(key), std::move(value)).second;
    }

    bool Remove(KeyView key) {
        const auto found = positions.find(key);
        if (found == positions.end()) return false;
        const std::size_t removed = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + removed);
        // Emptying a map from its end, as a store does when it drops what it read, stays linear.
        if (removed == entries.size()) return true;
        for (auto& entry : positions) entry.second -= entry.second > removed;
        return true;
    }

    void Clear() {
        positions.clear();
        entries.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : entries) keys.push_back(entry.first);
        return keys;
    }

    /// Never write to an entry's key.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    static std::string Quote([[maybe_unused]] KeyView key) {
        if constexpr (TEXT_KEYS) return QuoteName(key);
        if constexpr (std::is_arithmetic_v<Key>) return fmt::format("\"{}\"", key);
        return "with that key";
    }

    std::vector<Entry> entries;
    std::conditional_t<TEXT_KEYS, TextMap<std::size_t>, std::unordered_map<Key, std::size_t>> positions;
};

}  // namespace Platform
