/*
 * Reads recorded input into records sorted by frame, then replays them through `InputFeed`.
 * `Parse` reads each line by the fields that `Describe` names, and turns a mistake into an error
 * with its line number. `Feed` moves `next` forward only, so each record is handed in once.
 */
#include "platform/input/input_script.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/object/field_reader.h"

namespace Platform {
namespace {

class LineReader final : public FieldReader {
    Object* ReadReference(const Json&, TypeTest) override { return nullptr; }
    // Strict on purpose of replay: a misspelt field stops the script instead of being skipped.
    void Mistake(std::string_view what) override { throw FormatError(fmt::format("{} {}", place, what)); }
    void UnknownField(std::string_view what) override { Mistake(what); }
};

}  // namespace

void InputScript::Line::Describe(Fields& fields) {
    fields("frame", frame);
    fields("touch", touch);
    fields("finger", finger);
    fields("at", at);
    fields("key", key);
    fields("code", code);
}

void InputScript::Line::AfterLoad() const {
    if (finger < 0) throw FormatError(fmt::format("\"finger\" is {}, expected a whole number from 0 up", finger));
    // Only "up" may leave out "at"; it then lifts at the last position given.
    const bool isTouch = touch && !key && finger >= 0 && (at || touch == Change::up);
    const bool isKey = key && !touch && key != Change::move && code != KeyCode::None;
    if (!isTouch && !isKey) throw FormatError("expected \"touch\" with \"at\", or \"key\" with \"code\"");
}

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // Takes the newline too. The last line may have none, hence the limit: "b" has 1 character
        // left, not 2.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        try {
            // Blank lines add no record but still count towards `number`.
            if (!Trim(line).empty()) LineReader().Read(Json::Parse(line), FieldRef::To(script.lines.emplace_back()));
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("line {}: {}", number, Trim(error.what())));
        }
    }
    // Stable, so a down and an up in the same frame keep their written order.
    std::ranges::stable_sort(script.lines, {}, &Line::frame);
    return script;
}

void InputScript::Feed(std::int64_t frame) {
    for (; next < lines.size() && lines[next].frame <= frame; ++next) {
        const Line& line = lines[next];
        // One position serves all fingers, so with several down an "up" without "at" lands where
        // the latest record was.
        lastPosition = line.at.value_or(lastPosition);
        if (line.key) InputFeed::Key(line.code, line.key == Change::down);
        if (line.touch == Change::down) InputFeed::TouchDown(line.finger, lastPosition);
        if (line.touch == Change::move) InputFeed::TouchMove(line.finger, lastPosition);
        if (line.touch == Change::up) InputFeed::TouchUp(line.finger, lastPosition);
    }
}

}  // namespace Platform
