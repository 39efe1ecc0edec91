/*
 * Keeps animator parameters as floats under ids hashed from their names. Lookups walk a plain
 * list, which suits a small number of them.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform {

enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// Stands for a parameter's name.
constexpr int ParameterId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    // The unsigned type lets the product wrap, and the cast gives a letter beyond ASCII the same
    // id whether `char` is signed or not.
    for (const char letter : name) hash = (hash ^ std::uint8_t(letter)) * 16777619u;
    return int(hash);
}

/// A few numbers by id. Bools and triggers are 1 or 0.
class ParameterValues {
public:
    // Null tells a parameter never set from one set to 0. The pointer may dangle once `Set` adds
    // an entry.
    const float* Find(int id) const {
        for (const Entry& entry : entries) {
            if (entry.id == id) return &entry.value;
        }
        return nullptr;
    }

    float Get(int id) const {
        const float* value = Find(id);
        return value ? *value : 0;
    }

    void Set(int id, float value) {
        for (Entry& entry : entries) {
            if (entry.id == id) return void(entry.value = value);
        }
        entries.push_back({id, value});
    }

private:
    struct Entry {
        int id;
        float value;
    };

    std::vector<Entry> entries;
};

}  // namespace Platform
