/*
 * Turns a described record into JSON text and fills one from such text. The writer calls itself
 * through Write for each nested field and appends to a single string. The reader leaves the walk
 * over the fields to FieldReader and supplies the policy: unknown fields are passed over, while a
 * mistake throws. References travel as asset paths, and the floats that JSON cannot express travel
 * as words.
 */
#include "platform/content/records.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/base/type_name.h"
#include "platform/content/assets.h"
#include "platform/content/content_reader.h"
#include "platform/object/field_reader.h"

namespace Platform {
namespace {

class RecordWriter {
public:
    std::string text;

    // Picks the form by the kind of field. Lists, maps, optionals and records come back here for
    // what they hold, so the recursion is as deep as the data.
    void Write(FieldRef field) {
        const FieldType& type = *field.type;
        switch (type.kind) {
            case FieldKind::Bool: return Append(*field.If<bool>());
            case FieldKind::Int: return Append(*field.If<int>());
            case FieldKind::Float: return WriteFloat(*field.If<float>());
            case FieldKind::Text: return Append(Json::Quote(*field.If<std::string>()));
            case FieldKind::Vector2: return WriteFloats(field.address, "xy");
            case FieldKind::Vector3: return WriteFloats(field.address, "xyz");
            case FieldKind::Vector4: return WriteFloats(field.address, "xyzw");
            case FieldKind::Quaternion: {
                // The other vectors are read straight from their address as consecutive floats. A
                // quaternion is first copied into x, y, z, w order, so the text does not depend on
                // how its members are laid out.
                const Quaternion q = *field.If<Quaternion>();
                return WriteFloats(std::array{q.x, q.y, q.z, q.w}.data(), "xyzw");
            }
            case FieldKind::Color: return WriteFloats(field.address, "rgba");
            case FieldKind::Layer: return Append(field.If<Layer>()->number);
            // Written as a signed number, so a mask with all 32 bits set becomes -1.
            case FieldKind::LayerMask: return Append(std::int32_t(field.If<LayerMask>()->bits));
            case FieldKind::Enum: return Append(type.getNumber(field.address));
            case FieldKind::Value: return WriteValue(*field.If<Value>());
            case FieldKind::Reference: return WriteReference(type.getTarget(field.address));
            case FieldKind::List:
            case FieldKind::Map: return WriteElements(field);
            case FieldKind::Optional:
                return type.count(field.address) ? Write({type.at(field.address, 0), &type.element()}) : Append("null");
            case FieldKind::Record: return WriteRecord(field);
            // WriteRecord leaves such fields out, key and all, so this serves only one reached in
            // another way, such as an element of a list.
            case FieldKind::Unstored: return Append("null");
        }
    }

private:
    void Append(const auto& value) { fmt::format_to(std::back_inserter(text), "{}", value); }

    // A comma is needed unless a bracket has just been opened. Looking at the last character is
    // enough because a finished text value ends in its quote, even if its content ends in a brace.
    // The text must not be empty here.
    void Separate() { text += text.back() == '{' || text.back() == '[' ? "" : ","; }

    void Key(std::string_view key) {
        Separate();
        text += Json::Quote(key) + ":";
    }

    // JSON has no NaN or infinity, so they are written as quoted words, which ReadOddNumber turns
    // back.
    void WriteFloat(float number) {
        if (std::isnan(number)) return Append("\"NaN\"");
        if (std::isinf(number)) return Append(number > 0 ? "\"Infinity\"" : "\"-Infinity\"");
        const std::string digits = fmt::format("{}", number);
        // 2 becomes "2.0", while "0.5" and "1e+20" stay as they are. This keeps a whole float in a
        // Value distinct from an int.
        text += digits.find_first_of(".e") == digits.npos ? digits + ".0" : digits;
    }

    // `numbers` must point to as many consecutive floats as there are letters. The vector (1, 2,
    // 3) with "xyz" gives {"x":1.0,"y":2.0,"z":3.0}.
    void WriteFloats(const void* numbers, std::string_view letters) {
        text += '{';
        for (std::size_t i = 0; i < letters.size(); ++i) {
            Key(letters.substr(i, 1));
            WriteFloat(static_cast<const float*>(numbers)[i]);
        }
        text += '}';
    }

    // Only a path is stored, so a target without one is written as null, just like no target at
    // all.
    void WriteReference(const Object* target) {
        const std::string path = target ? Assets::PathOf(*target) : "";
        Append(path.empty() ? "null" : Json::Quote(path));
    }

    /// As authored files write one: a list's length is what tells a vector from a colour.
    void WriteValue(const Value& value) {
        const auto writeList = [this](std::vector<float> numbers) { Write(FieldRef::To(numbers)); };
        if (value.IsAbsent()) return Append("null");
        if (const auto* flag = value.If<bool>()) return Append(*flag);
        if (const auto* whole = value.If<int>()) return Append(*whole);
        if (const auto* number = value.If<float>()) return WriteFloat(*number);
        if (const auto* words = value.If<std::string>()) return Append(Json::Quote(*words));
        if (const auto* v = value.If<Vector2>()) return writeList({v->x, v->y});
        if (const auto* v = value.If<Vector3>()) return writeList({v->x, v->y, v->z});
        if (const auto* c = value.If<Color>()) return writeList({c->r, c->g, c->b, c->a});
        // What is left is taken to be an object. The wrapping key sets its path apart from a plain
        // text value.
        text += "{\"object\":";
        WriteReference(value.AsRef<Object>().Get());
        text += '}';
    }

    void WriteElements(FieldRef field) {
        const FieldType& type = *field.type;
        // Only a map has `keyAt`, and that decides both the brackets and whether each element gets
        // a key or just a comma.
        text += type.keyAt ? '{' : '[';
        for (std::size_t i = 0; i < type.count(field.address); ++i) {
            type.keyAt ? Key(type.keyAt(field.address, i)) : Separate();
            Write({type.at(field.address, i), &type.element()});
        }
        text += type.keyAt ? '}' : ']';
    }

    void WriteRecord(FieldRef record) {
        // Has to run before the fields are visited, so that whatever it changes in the record is
        // what gets written.
        record.type->beforeStore(record.address);
        text += '{';
        ForEachField(record, [this](const Field& field) {
            if (field.ref.type->kind == FieldKind::Unstored) return;
            Key(field.name);
            Write(field.ref);
        });
        text += '}';
    }
};

class RecordReader final : public FieldReader {
    Object* ReadReference(const Json& json, TypeTest wanted) override {
        // Null, an empty text or anything else that is not text leaves the reference empty without
        // complaint.
        if (!json.Is(Json::Kind::Text) || json.Text().empty()) return nullptr;
        if (ContentReader::IsScenePath(json.Text())) {
            // Mistake throws, so a scene's path never gets as far as `Assets::Load`.
            Mistake(fmt::format("{} is a scene, and a scene cannot stand where a {} is expected",
                                QuoteName(json.Text()), ShortTypeName(*wanted.id)));
        }
        return Assets::Load(json.Text(), wanted).Get();
    }

    // Reading ends at the first mistake, unlike in ContentReader, which collects them. The place
    // is put in front when there is one.
    void Mistake(std::string_view what) override {
        throw FormatError(place.empty() ? std::string(what) : fmt::format("{}: {}", place, what));
    }

    // Skipped, so text that holds fields the type does not have can still be read.
    void UnknownField(std::string_view) override {}

    // Accepts exactly the three words that WriteFloat produces. For any other text it returns
    // false and leaves `number` untouched.
    bool ReadOddNumber(const Json& json, float& number) override {
        if (json.Text() != "NaN" && json.Text() != "Infinity" && json.Text() != "-Infinity") return false;
        number = json.Text() == "NaN" ? std::nanf("") : json.Text() == "Infinity" ? INFINITE : -INFINITE;
        return true;
    }
};

}  // namespace

std::string Records::ToJson(FieldRef record) {
    RecordWriter writer;
    writer.Write(record);
    return std::move(writer.text);
}

void Records::FromJson(std::string_view text, FieldRef record) { RecordReader().Read(Json::Parse(text), record); }

}  // namespace Platform
