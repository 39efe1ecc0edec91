/*
 * Shows one of several options and lets the player pick another from a list built on demand.
 * `Open` covers the canvas with a clear button and puts a row on it for each option; a click on a
 * row closes the list and sets the value, and a click elsewhere on the cover only closes it. The
 * list exists just while it is open, so `list` doubles as the open state. `Arrange` keeps the
 * label in step with the value.
 */
#include "platform/ui/dropdown.h"

#include "platform/object/copying.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Platform {
namespace {

/// Marks the row of the chosen option, unless it has a colour of its own.
constexpr Color CHOSEN_TINT{0.8f, 0.8f, 0.8f};

/// The rectangle of `inner` as seen from the middle of `outer`.
Rect SeenFrom(RectTransform& outer, RectTransform& inner) {
    // Goes through world space, since the two may have different parents and scales. Only two
    // opposite corners are converted, which relies on neither rectangle being rotated against the
    // other.
    const auto convert = [&](Vector2 point) {
        const Vector3 inWorld = inner.GetTransform().PointToWorld(Vector3(point, 0));
        return Vector2(outer.GetTransform().PointToLocal(inWorld)) - outer.GetRect().Center();
    };
    return {convert(inner.GetRect().min), convert(inner.GetRect().max)};
}

SceneObject& AddPart(std::string name, SceneObject& parent, const Rect& area) {
    SceneObject& part = *SceneObject::Create(std::move(name), parent);
    RectTransform& rect = *part.AddComponent<RectTransform>();
    rect.SetSizeDelta(area.Size());
    rect.SetAnchoredPosition(area.Center());
    return part;
}

/// Gives `object` a `T` that looks like `model`. A derived class would bring its behaviour along, so it is not copied.
template <class T>
T& AddLookalike(SceneObject& object, Ref<T> model) {
    return *object.AddComponent<T>([&](T& made) {
        if (model && typeid(*model) == typeid(T)) CopyFields(*model, made, {});
    });
}

}  // namespace

void Dropdown::SetValue(int index) {
    // Compares values as `GetValue` limits them. With three options, setting 9 stores 2, and
    // raises nothing if 2 was already chosen.
    const int former = GetValue();
    SetValueWithoutNotice(index);
    if (value != former) onValueChanged.Invoke(value);
}

void Dropdown::Open() {
    const Ref<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    if (IsOpen() || !canvas || !IsInteractable()) return;
    list = SceneObject::Create("Dropdown list", canvas->Owner());
    // Raycasts find only graphics, whatever their colour, so the cover needs an image, though a
    // clear one, to receive clicks.
    list->AddComponent<Image>()->color = CLEAR;
    list->AddComponent<Button>()->onClick.Add(this, &Dropdown::Close);

    RectTransform& whole = RectTransform::Of(*list);
    const Rect own = SeenFrom(whole, GetRectTransform());
    const float rowHeight = own.Size().y, height = rowHeight * float(options.size());
    const bool fitsBelow = own.min.y - height >= whole.GetRect().min.y;
    // Below the control if all rows fit there, otherwise above it. With the control from -250 to
    // -210, five rows of 40 and the canvas ending at -360, the rows would reach -450, so they
    // start at -10 and end at -210, the control's top edge. If there is too little room above as
    // well, the list starts at the top of the canvas.
    float top = fitsBelow ? own.min.y : std::min(own.max.y + height, whole.GetRect().max.y);
    for (int i = 0; i < int(options.size()); ++i, top -= rowHeight) {
        AddRow(i, {{own.min.x, top - rowHeight}, {own.max.x, top}});
    }
}

void Dropdown::AddRow(int index, const Rect& area) {
    const bool chosen = index == GetValue();
    SceneObject& row = AddPart(options[index], *list, area);
    Image& plate = AddLookalike(row, GetComponent<Image>());
    if (chosen && chosenColor.a > 0) plate.color = chosenColor;
    if (label) {
        // A row is as large as the control, so the label's place within the control suits the row
        // too.
        SceneObject& caption = AddPart("Label", row, SeenFrom(GetRectTransform(), label->GetRectTransform()));
        Text& text = AddLookalike(caption, label);
        text.text = chosen ? options[index] + chosenMark : options[index];
        if (chosen && chosenTextColor.a > 0) text.color = chosenTextColor;
    }

    Button& button = *row.AddComponent<Button>();
    button.colors = colors;
    if (chosen && chosenColor.a == 0) button.colors.normal = colors.normal * CHOSEN_TINT;
    // Closes before setting the value, so listeners to `onValueChanged` find the list closed and
    // may open it again.
    button.onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    // Takes the list out of drawing and raycasts at once, whenever the destruction itself happens.
    list->SetActive(false);
    Destroy(std::exchange(list, {}));
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) Open();
}

void Dropdown::Arrange() {
    Selectable::Arrange();
    if (!IsInteractable()) Close();
    if (!label) label = Owner().GetComponentInChildren<Text>();
    // With no options `GetValue` still returns 0, which would index past the end.
    if (label) label->SetText(options.empty() ? std::string_view() : options[GetValue()]);
}

void Dropdown::Disabled() {
    Selectable::Disabled();
    Close();
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", options);
    fields("value", value);
    fields("label", label);
    fields("chosenColor", chosenColor);
    fields("chosenTextColor", chosenTextColor);
    fields("chosenMark", chosenMark);
    fields("onValueChanged", onValueChanged);
}

void Dropdown::DescribeMethods(Methods& methods) {
    Selectable::DescribeMethods(methods);
    methods("GetValue", &Dropdown::GetValue);
    methods("SetValue", &Dropdown::SetValue);
    methods("SetValueWithoutNotice", &Dropdown::SetValueWithoutNotice);
    methods("IsOpen", &Dropdown::IsOpen);
    methods("Close", &Dropdown::Close);
}

}  // namespace Platform
