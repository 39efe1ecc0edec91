#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/scene/game_time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace Platform {
namespace {

constexpr float BLINK_PERIOD = 1;

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::size_t CountCharacters(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

std::size_t CharacterBefore(std::string_view text, std::size_t place) {
    while (place > 0 && !StartsCharacter(text[--place])) continue;
    return place;
}

std::size_t CharacterAfter(std::string_view text, std::size_t place) {
    while (place < text.size() && ++place < text.size() && !StartsCharacter(text[place])) continue;
    return place;
}

std::size_t ByteOf(std::string_view text, std::size_t characters) {
    std::size_t place = 0;
    while (characters-- > 0) place = CharacterAfter(text, place);
    return place;
}

}  // namespace

void InputField::SetText(std::string_view newText) {
    if (newText == text) return;
    SetTextWithoutNotice(newText);
    onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotice(std::string_view newText) {
    text = newText;
    caret = text.size();
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view with) {
    if (from == to && with.empty()) return;
    text.replace(from, to - from, with);
    caret = from + with.size();
    onValueChanged.Invoke(text);
}

void InputField::Type(std::string_view typed) {
    std::string taken;
    for (std::size_t from = 0, to; from < typed.size(); from = to) {
        to = CharacterAfter(typed, from);
        const bool isFull = characterLimit > 0 && int(CountCharacters(text) + CountCharacters(taken)) >= characterLimit;
        if (!isFull && static_cast<unsigned char>(typed[from]) >= ' ') taken += typed.substr(from, to - from);
    }
    Replace(caret, caret, taken);
}

void InputField::WhileSelected() {
    if (!IsInteractable()) return;
    caret = std::min(caret, text.size());
    Type(Input::TypedText());
    if (Input::WasPressed(KeyCode::Backspace)) Replace(CharacterBefore(text, caret), caret, {});
    if (Input::WasPressed(KeyCode::Delete)) Replace(caret, CharacterAfter(text, caret), {});
    if (Input::WasPressed(KeyCode::LeftArrow)) caret = CharacterBefore(text, caret);
    if (Input::WasPressed(KeyCode::RightArrow)) caret = CharacterAfter(text, caret);
    if (Input::WasPressed(KeyCode::Home)) caret = 0;
    if (Input::WasPressed(KeyCode::End)) caret = text.size();
}

void InputField::OnSubmit() {
    if (IsSelected()) EventSystem::Current()->SetSelected({});
}

void InputField::OnDeselect() {
    if (IsInteractable()) onEndEdit.Invoke(text);
}

void InputField::ShowText(Text& view) {
    const bool editing = IsSelected() && IsInteractable();
    const std::size_t keptInView = editing ? CountCharacters(std::string_view(text).substr(0, caret)) : 0;
    view.wrap = false;
    view.SetText(text);

    const float width = view.GetRect().Size().x;
    std::size_t from = keptInView, to = keptInView;
    while (from > 0 && view.OffsetOf(keptInView) - view.OffsetOf(from - 1) <= width) --from;
    while (to < CountCharacters(text) && view.OffsetOf(to + 1) - view.OffsetOf(from) <= width) ++to;
    const std::size_t firstByte = ByteOf(text, from);
    view.SetText(std::string_view(text).substr(firstByte, ByteOf(text, to) - firstByte));

    const bool caretShows = editing && Repeat(Time::RealNow(), BLINK_PERIOD) < BLINK_PERIOD / 2;
    view.caret = caretShows ? std::optional(keptInView - from) : std::nullopt;
}

void InputField::Arrange() {
    Selectable::Arrange();
    if (placeholder) placeholder->FadeTint(WHITE.WithAlpha(text.empty()), 0);
    if (!label) label = Owner().GetComponentInChildren<Text>();
    if (label) ShowText(*label);
}

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text);
    fields("label", label);
    fields("placeholder", placeholder);
    fields("characterLimit", characterLimit);
    fields("onValueChanged", onValueChanged);
    fields("onEndEdit", onEndEdit);
}

void InputField::DescribeMethods(Methods& methods) {
    Selectable::DescribeMethods(methods);
    methods("GetText", &InputField::GetText);
    methods("SetText", &InputField::SetText);
    methods("SetTextWithoutNotice", &InputField::SetTextWithoutNotice);
}

}  // namespace Platform
