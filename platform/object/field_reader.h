#pragma once

#include <initializer_list>
#include <string>

#include "platform/base/scope_exit.h"
#include "platform/base/text.h"
#include "platform/object/fields.h"
#include "platform/object/json.h"

namespace Platform {

/// Fills described fields from JSON. What a reference means, and what a mistake leads to, is up to the derived class:
/// authored files and save records differ in both.
class FieldReader {
public:
    using Keys = std::initializer_list<std::string_view>;

    void Read(const Json& json, FieldRef field);

    /// Reads a record from its long or its short form, without calling its `AfterLoad`. `ownKeys` are the keys that
    /// the caller deals with.
    void ReadFields(const Json& json, FieldRef record, std::string_view typeName, Keys ownKeys = {});

    /// Whether `json` writes a record by its fields' keys, and not as the bare value of its one short field. A caller
    /// that deals with keys of its own, as for an object, `hasOwnKeys`.
    static bool IsLongForm(const Json& json, bool hasOwnKeys);

protected:
    ~FieldReader() = default;

    /// `json` is not null. Gives null after a mistake.
    virtual Object* ReadReference(const Json& json, TypeTest wanted) = 0;
    virtual void Mistake(std::string_view what) = 0;
    virtual void UnknownField(std::string_view what) = 0;
    /// A record's `AfterLoad` raised an error.
    virtual void Refused(std::string_view why) { Mistake(why); }
    /// For a float that is not written as a number. False when it is a mistake.
    virtual bool ReadOddNumber(const Json&, float&) { return false; }

    /// Whether `json` is of that kind. If not, reports that `expected` was expected.
    bool Expect(const Json& json, Json::Kind kind, std::string_view expected);
    void Unexpected(const Json& json, std::string_view expected);

    /// Moves `place` into a member or element until the result leaves scope.
    [[nodiscard]] auto At(std::string_view key) {
        const std::size_t length = place.size();
        // A message tells where it is; a long key is told by its start.
        place.append("/").append(CutToBytes(key, MOST_QUOTED_BYTES));
        if (key.size() > MOST_QUOTED_BYTES) place.append("...");
        return ScopeExit([this, length] { place.resize(length); });
    }
    [[nodiscard]] auto At(std::size_t index) { return At(std::to_string(index)); }

    /// Where we are in the document: "/objects/3/components/1".
    std::string place;

private:
    void ReadInt(const Json& json, int& number);
    void ReadFloat(const Json& json, float& number);
    void ReadFloats(const Json& json, float* numbers, std::string_view letters, std::size_t required);
    void ReadRotation(const Json& json, Quaternion& rotation);
    void ReadColor(const Json& json, Color& color);
    void ReadLayer(const Json& json, int& layer);
    void ReadLayerMask(const Json& json, LayerMask& mask);
    void ReadEnum(const Json& json, FieldRef field);
    void ReadValue(const Json& json, Value& value);
    void ReadElements(const Json& json, FieldRef field);
    void ReadRecord(const Json& json, FieldRef record);
};

}  // namespace Platform
