#pragma once

#include "core/tessera.h"
#include "platform/base/ordered_map.h"
#include "platform/object/fields.h"

namespace Tessera::Core {

/// A map that is stored as two lists side by side: `{"keys": [...], "values": [...]}`.
template <class TKey, class TValue>
class SerializableDictionaryBase : public OrderedMap<TKey, TValue> {
public:
    void Describe(Fields& fields) {
        fields("keys", keys);
        fields("values", values);
    }

    void BeforeStore() {
        keys.emplace();
        values.emplace();
        for (const auto& [key, value] : *this) {
            keys->push_back(key);
            values->push_back(value);
        }
    }

    /// A repeated key keeps its last value, and a key without a value gets the default. Half a form changes nothing.
    void AfterLoad() {
        if (keys && values) {
            this->Clear();
            values->resize(keys->size());
            for (std::size_t i = 0; i < keys->size(); ++i) (*this)[(*keys)[i]] = std::move((*values)[i]);
        }
        keys.reset();
        values.reset();
    }

private:
    std::optional<std::vector<TKey>> keys;
    std::optional<std::vector<TValue>> values;
};

}  // namespace Tessera::Core
