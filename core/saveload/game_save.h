#pragma once

#include "core/tessera.h"
#include "platform/base/errors.h"
#include "platform/object/fields.h"

namespace Tessera::Core {

/// A save record is of a class that has no `Describe`.
class NonSerializableException : public Error {
public:
    explicit NonSerializableException(std::string_view typeName);
};

/// One participant's record, of any class with a `Describe`; or none. It is a snapshot, and never changes.
class SaveData {
public:
    SaveData() = default;
    template <class Record>
    SaveData(Record record) : held(std::make_shared<Record>(std::move(record))), id(&typeid(Record)) {
        if constexpr (requires(Fields & fields) { record.Describe(fields); }) type = &FieldTypeOf<Record>();
    }

    explicit operator bool() const { return held != nullptr; }

    /// The record if it is exactly a `Record`, else null.
    template <class Record>
    const Record* If() const {
        return held && *id == typeid(Record) ? static_cast<const Record*>(held.get()) : nullptr;
    }
    /// Throws `TypeMismatch` for any other, and for none.
    template <class Record>
    const Record& As() const {
        const Record* record = If<Record>();
        if (!record) ThrowNot(typeid(Record));
        return *record;
    }

    /// Throws `NonSerializableException`.
    std::string ToJson() const;

    /// The store's key that the record was read from; empty for one that the game made itself.
    const std::string& Origin() const { return origin; }
    void SetOrigin(std::string key) { origin = std::move(key); }

private:
    friend class SaveDataType;

    FieldRef AsField() const;
    [[noreturn]] void ThrowNot(const std::type_info& wanted) const;

    std::shared_ptr<void> held;
    const std::type_info* id = nullptr;
    const FieldType* type = nullptr;
    std::string origin;
};

/// The class that a stored record is read back into.
class SaveDataType {
public:
    template <class Record>
    static SaveDataType Of() {
        return SaveDataType([] { return SaveData(Record()); });
    }

    /// Throws `FormatError`.
    SaveData FromJson(std::string_view text) const;

private:
    explicit SaveDataType(SaveData (*make)()) : make(make) {}

    SaveData (*make)();
};

/// A component that takes part in saving and loading. It registers with `SaveLoadManager::Initialize`.
class IGameSave {
public:
    /// The name of its record: the same in every run, and different from every other participant's.
    virtual std::string GetUniqueName() const = 0;
    virtual SaveDataType GetSaveDataType() const = 0;
    /// None when there is nothing to save.
    virtual SaveData GetSaveData() = 0;
    /// Goes back to how it started. A load does this first, whether or not the profile has a record for it.
    virtual void ResetData() = 0;
    virtual void OnLoad(const SaveData& data) = 0;

protected:
    ~IGameSave() = default;
};

/// What a message calls the record that `data` came from.
inline std::string RecordName(const SaveData& data, const IGameSave& participant) {
    return data.Origin().empty() ? participant.GetUniqueName() : data.Origin();
}

}  // namespace Tessera::Core
