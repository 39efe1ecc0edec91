#include "platform/object/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Platform {
namespace {

/// Builds our tree from the parser's events. Neither it nor the parser recurses.
class Builder : public nlohmann::json::json_sax_t {
public:
    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(Json::OfBool(value)); }
    bool number_integer(number_integer_t value) override { return AddNumber(double(value)); }
    bool number_unsigned(number_unsigned_t value) override { return AddNumber(double(value)); }
    bool number_float(number_float_t value, const string_t&) override { return AddNumber(value); }
    bool string(string_t& value) override { return Add(Json::OfText(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Kind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Kind::List); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        if (!AddKey(open.back(), std::move(key))) {
            throw FormatError(fmt::format("{}/{}: the key is repeated", Place(), open.back().json.Keys().back()));
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Leave out the library's own "[json.exception...] ".
        const std::string_view message = error.what();
        throw FormatError(fmt::format("bad JSON: {}", message.substr(message.find(' ') + 1, 200)));
    }

private:
    /// An object being read. Once it has more than a few keys, they are also found through a table of their hashes,
    /// so that a long record is read in linear time.
    struct OpenValue {
        Json json;
        /// Empty, or the hash's upper half and one more than the key's index. Open addressing, at most half full.
        std::vector<std::uint64_t> slots;
    };

    static constexpr std::size_t FEW_KEYS = 16;

    /// False when the record has the key already. Either way the key is kept, for the message.
    static bool AddKey(OpenValue& object, std::string key) {
        std::vector<std::string>& keys = object.json.Keys();
        if (keys.size() < FEW_KEYS) {
            const bool isNew = std::ranges::find(keys, key) == keys.end();
            keys.push_back(std::move(key));
            return isNew;
        }
        if (object.slots.size() < keys.size() * 2 + 2) {
            object.slots.assign(std::max<std::size_t>(64, object.slots.size() * 2), 0);
            for (std::size_t i = 0; i < keys.size(); ++i) Index(object, keys, i);
        }
        keys.push_back(std::move(key));
        return Index(object, keys, keys.size() - 1);
    }

    /// False, and leaves the table as it was, when an earlier key is the same.
    static bool Index(OpenValue& object, const std::vector<std::string>& keys, std::size_t index) {
        const std::uint64_t hash = std::hash<std::string_view>()(keys[index]);
        const std::uint64_t tag = hash >> 32 << 32, mask = object.slots.size() - 1;
        for (std::uint64_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint64_t held = object.slots[slot];
            if (held == 0) {
                object.slots[slot] = tag | (index + 1);
                return true;
            }
            if ((held >> 32 << 32) == tag && keys[(held & 0xffffffff) - 1] == keys[index]) return false;
        }
    }

    bool Add(Json value) {
        (open.empty() ? root : open.back().json.items.emplace_back()) = std::move(value);
        return true;
    }

    bool AddNumber(double value) { return Add(Json::OfNumber(value)); }

    bool Open(Json::Kind kind) {
        if (open.size() == Json::MAX_DEPTH) {
            throw FormatError(fmt::format("{:.80}...: nested more than {} deep", Place(), Json::MAX_DEPTH));
        }
        open.push_back({.json = Json(kind)});
        return true;
    }

    bool Close() {
        Json closed = std::move(open.back().json);
        open.pop_back();
        // What a list grew by while it was read is given back, so that a tree takes a small multiple of its text.
        closed.items.shrink_to_fit();
        if (closed.Is(Json::Kind::Object)) closed.Keys().shrink_to_fit();
        return Add(std::move(closed));
    }

    /// Of the innermost open list or object.
    std::string Place() const {
        std::string place;
        for (std::size_t i = 0; i + 1 < open.size(); ++i) {
            const Json& json = open[i].json;
            place += "/" + (json.Is(Json::Kind::List) ? std::to_string(json.items.size()) : json.Keys().back());
        }
        return place;
    }

    std::vector<OpenValue> open;
};

}  // namespace

Json Json::Parse(std::string_view source) {
    Builder builder;
    nlohmann::json::sax_parse(source, &builder);
    return std::move(builder.root);
}

std::string Json::Quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Json::Json(Kind kind) : kind(kind) {
    if (kind == Kind::Text) new (&text) std::string();
    if (kind == Kind::Object) new (&keys) std::vector<std::string>();
}

Json Json::OfBool(bool flag) {
    Json json(Kind::Bool);
    json.flag = flag;
    return json;
}

Json Json::OfNumber(double number) {
    Json json(Kind::Number);
    json.number = number;
    return json;
}

Json Json::OfText(std::string text) {
    Json json(Kind::Text);
    json.text = std::move(text);
    return json;
}

Json::Json(const Json& other) : kind(other.kind), flag(other.flag), number(other.number), items(other.items) {
    if (kind == Kind::Text) new (&text) std::string(other.text);
    if (kind == Kind::Object) new (&keys) std::vector<std::string>(other.keys);
}

Json::Json(Json&& other) noexcept { TakeFrom(std::move(other)); }

Json& Json::operator=(const Json& other) {
    if (this != &other) *this = Json(other);
    return *this;
}

Json& Json::operator=(Json&& other) noexcept {
    if (this == &other) return *this;
    // The other may be inside this one, so it is taken before what this held goes.
    Json taken(std::move(other));
    Release();
    TakeFrom(std::move(taken));
    return *this;
}

Json::~Json() { Release(); }

void Json::Release() noexcept {
    if (kind == Kind::Text) text.~basic_string();
    if (kind == Kind::Object) keys.~vector();
    kind = Kind::Null;
}

void Json::TakeFrom(Json&& other) noexcept {
    kind = other.kind;
    flag = other.flag;
    number = other.number;
    items = std::move(other.items);
    if (kind == Kind::Text) new (&text) std::string(std::move(other.text));
    if (kind == Kind::Object) new (&keys) std::vector<std::string>(std::move(other.keys));
    other.Release();
}

const std::string& Json::Text() const {
    static const std::string none;
    return kind == Kind::Text ? text : none;
}

const std::vector<std::string>& Json::Keys() const {
    static const std::vector<std::string> none;
    return kind == Kind::Object ? keys : none;
}

std::vector<std::string>& Json::Keys() {
    if (kind != Kind::Object) throw FormatError("only an object has keys");
    return keys;
}

const Json* Json::Find(std::string_view key) const {
    const std::vector<std::string>& own = Keys();
    const auto found = std::ranges::find(own, key);
    return found == own.end() ? nullptr : &items[found - own.begin()];
}

}  // namespace Platform
