/*
 * Fills described fields from JSON by choosing a reader for each field's kind; containers and
 * records come back to Read for their parts. Wrong input goes to the derived class's hooks, and if
 * they return, reading carries on with the next part. The result of At must be kept in a local
 * while a part is read, since `place` is what locates a mistake.
 */
#include "platform/object/field_reader.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/base/type_name.h"

namespace Platform {
namespace {

using Kind = Json::Kind;

// The range is checked here because casting a double that does not fit an int is undefined. By
// default 3.0 passes, while 3.5 and 3e10 do not.
bool IsWhole(const Json& json, double min = std::numeric_limits<int>::min(),
             double max = std::numeric_limits<int>::max()) {
    return json.Is(Kind::Number) && json.number == std::floor(json.number) && json.number >= min && json.number <= max;
}

std::string Summary(const Json& json) {
    switch (json.kind) {
        case Kind::Bool: return json.flag ? "true" : "false";
        case Kind::Number: return fmt::format("{}", json.number);
        // Cuts a long text so that the message stays short.
        case Kind::Text: return Json::Quote(json.Text().substr(0, 60));
        case Kind::List: return fmt::format("a list of {}", json.items.size());
        case Kind::Object: return "a record";
        default: return "null";
    }
}

}  // namespace

void FieldReader::Unexpected(const Json& json, std::string_view expected) {
    Mistake(fmt::format("expected {}, found {}", expected, Summary(json)));
}

bool FieldReader::Expect(const Json& json, Kind kind, std::string_view expected) {
    if (!json.Is(kind)) Unexpected(json, expected);
    return json.Is(kind);
}

void FieldReader::Read(const Json& json, FieldRef field) {
    switch (field.type->kind) {
        case FieldKind::Bool:
            if (Expect(json, Kind::Bool, "true or false")) *field.If<bool>() = json.flag;
            return;
        case FieldKind::Text:
            if (Expect(json, Kind::Text, "a text")) *field.If<std::string>() = json.Text();
            return;
        case FieldKind::Int: return ReadInt(json, *field.If<int>());
        case FieldKind::Float: return ReadFloat(json, *field.If<float>());
        case FieldKind::Vector2: return ReadFloats(json, static_cast<float*>(field.address), "xy", 2);
        case FieldKind::Vector3: return ReadFloats(json, static_cast<float*>(field.address), "xyz", 3);
        case FieldKind::Vector4: return ReadFloats(json, static_cast<float*>(field.address), "xyzw", 4);
        case FieldKind::Quaternion: return ReadRotation(json, *field.If<Quaternion>());
        case FieldKind::Color: return ReadColor(json, *field.If<Color>());
        case FieldKind::Layer: return ReadLayer(json, field.If<Layer>()->number);
        case FieldKind::LayerMask: return ReadLayerMask(json, *field.If<LayerMask>());
        case FieldKind::Enum: return ReadEnum(json, field);
        case FieldKind::Value: return ReadValue(json, *field.If<Value>());
        case FieldKind::Reference:
            // Null is handled here, so ReadReference never sees it. setTarget casts without a
            // check, so what ReadReference returns must be null or of the wanted type.
            return field.type->setTarget(field.address,
                                         json.Is(Kind::Null) ? nullptr : ReadReference(json, field.type->target));
        case FieldKind::List:
        case FieldKind::Map: return ReadElements(json, field);
        case FieldKind::Optional:
            // Null leaves it empty. Anything else is read into a newly made element, so nothing of
            // the old one shows through.
            field.type->clear(field.address);
            if (!json.Is(Kind::Null)) Read(json, {field.type->append(field.address, ""), &field.type->element()});
            return;
        case FieldKind::Record: return ReadRecord(json, field);
        case FieldKind::Unstored: return;
    }
}

bool FieldReader::IsLongForm(const Json& json, bool hasOwnKeys) {
    // A plain record has no $type, so one that comes with a $type is what its short form stands for.
    return json.Is(Kind::Object) && (hasOwnKeys || !json.Find("$type"));
}

// In the long form each field looks up its own key, and a missing key leaves the field as it was.
// In the short form the whole of `json` goes to the field marked for it, and it is a mistake if
// there is none. Keys that belong to no field and not to the caller are reported at the end.
void FieldReader::ReadFields(const Json& json, FieldRef record, std::string_view typeName, Keys ownKeys) {
    const bool isLongForm = IsLongForm(json, ownKeys.size() > 0);
    std::size_t matched = 0;
    ForEachField(record, [&](const Field& field) {
        const Json* value = isLongForm ? json.Find(field.name) : field.isShortForm ? &json : nullptr;
        if (!value || field.ref.type->kind == FieldKind::Unstored) return;
        ++matched;
        if (!isLongForm) return Read(json, field.ref);
        // Only the long form moves `place`, as a short form stands where the record itself does.
        const auto inside = At(field.name);
        Read(*value, field.ref);
    });
    if (!isLongForm && matched == 0) Unexpected(json, fmt::format("a record of {}", typeName));
    if (!isLongForm) return;

    for (const std::string_view key : ownKeys) matched += json.Find(key) != nullptr;
    // Counting spares the common case from gathering names. With four keys, three of them fields
    // and one the caller's, 4 >= 4 ends here. A "$comment" is not counted, so it leads into the
    // loop below, which passes over it.
    if (matched >= json.Keys().size()) return;
    std::vector<std::string_view> known = ownKeys;
    ForEachField(record, [&](const Field& field) {
        if (field.ref.type->kind != FieldKind::Unstored) known.push_back(field.name);
    });
    for (const std::string& key : json.Keys()) {
        if (key == "$comment" || std::ranges::count(known, key) > 0) continue;
        const auto inside = At(key);
        UnknownField(fmt::format("{} has no such field{}", typeName, SuggestSpelling(key, known)));
    }
}

// The hook runs after the fields, even when some were mistaken but the derived class went on. An
// Error from it is reported at the record's place; other exceptions pass through.
void FieldReader::ReadRecord(const Json& json, FieldRef record) {
    ReadFields(json, record, ShortTypeName(*record.type->id));
    try {
        record.type->afterLoad(record.address);
    } catch (const Error& error) {
        Refused(error.what());
    }
}

void FieldReader::ReadElements(const Json& json, FieldRef field) {
    const bool isMap = field.type->kind == FieldKind::Map;
    if (!Expect(json, isMap ? Kind::Object : Kind::List, isMap ? "a record" : "a list")) return;
    // Comes after the check of the kind, so JSON of the wrong kind leaves the old elements in
    // place.
    field.type->clear(field.address);
    for (std::size_t i = 0; i < json.items.size(); ++i) {
        const std::string key = isMap ? json.Keys()[i] : std::to_string(i);
        const auto inside = At(key);
        // Each element is filled before the next is appended, because a growing vector moves its
        // elements and would leave an earlier address dangling.
        Read(json.items[i], {field.type->append(field.address, key), &field.type->element()});
    }
}

void FieldReader::ReadInt(const Json& json, int& number) {
    if (!IsWhole(json)) return Unexpected(json, "a whole number");
    number = int(json.number);
}

void FieldReader::ReadFloat(const Json& json, float& number) {
    // The largest float's shortest text lies a little above it.
    constexpr double LARGEST = std::numeric_limits<float>::max();
    // The margin admits 3.4028235e38, which is about 1e-8 of its size above the largest float; the
    // clamp then brings it back into range for the cast.
    if (json.Is(Kind::Number) && std::abs(json.number) <= LARGEST * (1 + 2e-8)) {
        number = float(Clamp(json.number, -LARGEST, LARGEST));
    } else if (!ReadOddNumber(json, number)) {
        Unexpected(json, "a number");
    }
}

// A list goes by position and must have from `required` to all of the letters: for "xyz" with 3,
// [1, 2] is refused. An object goes by letter, in any order, and leaves out what it likes: {"y":
// 2} sets only numbers[1], so the caller's starting values matter.
void FieldReader::ReadFloats(const Json& json, float* numbers, std::string_view letters, std::size_t required) {
    const bool named = json.Is(Kind::Object);
    if (!named && (json.items.size() < required || json.items.size() > letters.size())) {
        return Unexpected(json, fmt::format("[{}]", fmt::join(letters, ", ")));
    }
    for (std::size_t i = 0; i < json.items.size(); ++i) {
        const auto inside = At(named ? json.Keys()[i] : std::to_string(i));
        // The length is tested because find would also accept "xy", or an empty key, at index 0.
        const std::size_t index = !named ? i : json.Keys()[i].size() == 1 ? letters.find(json.Keys()[i]) : letters.npos;
        if (index == letters.npos) {
            UnknownField(fmt::format("expected one of {}", fmt::join(letters, ", ")));
        } else {
            ReadFloat(json.items[i], numbers[index]);
        }
    }
}

void FieldReader::ReadRotation(const Json& json, Quaternion& rotation) {
    // Starting from these, {"y": 1} leaves x and z at 0 and w at 1.
    float numbers[] = {0, 0, 0, 1};
    ReadFloats(json, numbers, "xyzw", 3);
    const auto [x, y, z, w] = numbers;
    // Three numbers in a list are Euler angles; four numbers, or letters, are the quaternion
    // itself. The constructor takes w first, unlike the JSON.
    rotation = json.Is(Kind::List) && json.items.size() == 3 ? FromEuler({x, y, z}) : Quaternion(w, x, y, z);
}

void FieldReader::ReadColor(const Json& json, Color& color) {
    if (json.Is(Kind::Text)) {
        const std::optional<Color> parsed = ParseColor(json.Text());
        if (!parsed) return Unexpected(json, "\"#rrggbb\" or \"#rrggbbaa\"");
        color = *parsed;
    } else {
        // A list without alpha is opaque, whatever the color was before: [1, 0, 0] gets alpha 1.
        // An object keeps the channels it does not name, so {"a": 0.5} changes alpha alone.
        float channels[] = {color.r, color.g, color.b, json.Is(Kind::List) ? 1 : color.a};
        ReadFloats(json, channels, "rgba", 3);
        color = {channels[0], channels[1], channels[2], channels[3]};
    }
}

// A number must lie from 0 to COUNT - 1, which also keeps it usable as a shift in ReadLayerMask.
void FieldReader::ReadLayer(const Json& json, int& layer) {
    const std::optional<int> found =
        IsWhole(json, 0, Layer::COUNT - 1) ? int(json.number) : Layer::FromName(json.Text());
    if (!found) return Unexpected(json, "a layer of the project");
    layer = *found;
}

void FieldReader::ReadLayerMask(const Json& json, LayerMask& mask) {
    if (IsWhole(json, std::numeric_limits<int>::min(), ALL_LAYERS.bits)) {
        // Converting a negative double straight to unsigned is undefined; by way of a 64-bit
        // integer, -1 becomes a mask with all 32 bits set.
        mask.bits = std::uint32_t(std::int64_t(json.number));
    } else if (Expect(json, Kind::List, "a list of layers")) {
        std::vector<Layer> layers;
        // Reading a temporary list lets each entry be written in any way that ReadLayer takes.
        // Layers 0 and 3 give 1 | 8 = 9.
        ReadElements(json, FieldRef::To(layers));
        mask = {};
        for (const Layer layer : layers) mask.bits |= 1u << layer.number;
    }
}

void FieldReader::ReadEnum(const Json& json, FieldRef field) {
    const EnumNames& names = field.type->enumNames();
    std::optional<int> number = IsWhole(json) ? int(json.number) : names.Find(json.Text());
    // A number has to be one that has a name, or it would reach code that knows only the named ones.
    if (number && !names.Has(*number)) number.reset();
    if (!number) return Unexpected(json, names.Expected());
    field.type->setNumber(field.address, *number);
}

// A Value has no declared type, so the shape of the JSON decides: 2 and 2.0 become an int, 2.5 a
// float, and a whole number too large for an int also a float.
void FieldReader::ReadValue(const Json& json, Value& value) {
    // `typed` is a scratch copy that picks the type to read and supplies its starting value.
    const auto readAs = [&](auto typed, const Json& source) {
        Read(source, FieldRef::To(typed));
        value = typed;
    };
    switch (json.kind) {
        case Kind::Null: value = {}; return;
        case Kind::Bool: value = json.flag; return;
        case Kind::Text: value = json.Text(); return;
        case Kind::Number: return IsWhole(json) ? readAs(0, json) : readAs(0.0f, json);
        case Kind::List:
            if (json.items.size() == 2) return readAs(Vector2(), json);
            // Any other length goes to the Vector3 reader, which reports it unless it is three.
            return json.items.size() == 4 ? readAs(Color(), json) : readAs(Vector3(), json);
        case Kind::Object:
            // Only an object whose single key is "object" is a reference.
            if (json.Keys().size() == 1 && json.Keys()[0] == "object") return readAs(Ref<Object>(), json.items[0]);
            return Unexpected(json, "a plain value or {\"object\": reference}");
    }
}

}  // namespace Platform
