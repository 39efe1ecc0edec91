/*
 * Builds immediate-mode windows and controls on Dear ImGui, while GuiContext measures and draws
 * their texts. One engine-local GuiState holds what the calls share. Window begins the pass if
 * need be, opens a library window, draws the title strip and runs the body. A button or toggle
 * lays out its text, asks TakeRoom for a width, adds a library item and draws the text over it.
 * EndPass closes the pass and Draw queues its picture.
 */
#include "platform/ui/gui.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/base/scope_exit.h"
#include "platform/device/application.h"
#include "platform/input/input.h"
#include "platform/ui/gui_context.h"

namespace Platform {
namespace {

constexpr float TITLE_HEIGHT = 20, CONTROL_HEIGHT = 22, TEXT_MARGIN = 4, CHECK_BOX = 14;
constexpr float LEFT = 0, CENTERED = 0.5f;

struct RowLayout {
    bool measuring = true;
    int placed = 0, stretching = 0;
    /// While measuring, what the controls take; then, what each that stretches gets on top.
    float taken = 0, share = 0;
};

struct GuiState {
    GuiContext context;
    /// The ids of this pass's windows so far.
    std::vector<int> windows;
    bool inWindow = false;
    std::optional<RowLayout> row;
    /// Controls are told apart by their order, since their texts may change under the finger.
    int nextControl = 0;
    Color contentColor;
};

EngineLocal<GuiState> gui;

GuiContext& InWindow() {
    if (!gui->inWindow) throw Error("A GUI control has to be inside a window");
    return gui->context;
}

float Pixels(float measure) { return gui->context.Pixels(measure); }

Rect LastItem() { return {FromImGui(ImGui::GetItemRectMin()), FromImGui(ImGui::GetItemRectMax())}; }

void Fill(const Rect& area, ImU32 color, ImDrawFlags corners = ImDrawFlags_RoundCornersAll) {
    ImGui::GetWindowDrawList()->AddRectFilled(ToImGui(area.min), ToImGui(area.max), color,
                                              ImGui::GetStyle().FrameRounding, corners);
}

/// Moves on to the next item's place and gives its width. Nothing while a row is being measured.
std::optional<float> TakeRoom(float needed, bool stretches) {
    if (!gui->row) return stretches ? ImGui::GetContentRegionAvail().x : needed;
    RowLayout& row = *gui->row;
    if (row.measuring) {
        row.taken += needed + (row.placed++ > 0 ? ImGui::GetStyle().ItemSpacing.x : 0);
        row.stretching += stretches;
        return {};
    }
    // The library starts a new line after each item, so all but the row's first are pulled back
    // beside the one before.
    if (row.placed++ > 0) ImGui::SameLine();
    return needed + (stretches ? row.share : 0);
}

/// An unlabelled button, which becomes the last item.
bool Clickable(Vector2 size, bool framed) {
    // A cramped row makes the share negative, which can leave no width at all, and the library
    // asserts on an invisible button of zero size.
    size = glm::max(size, 1.0f);
    ImGui::PushID(gui->nextControl++);
    const bool clicked = framed ? ImGui::Button("", ToImGui(size)) : ImGui::InvisibleButton("", ToImGui(size));
    ImGui::PopID();
    return clicked;
}

/// Gives how far it was dragged in this frame.
Vector2 TitleStrip(const Rect& window, std::string_view title) {
    const Rect strip{window.min, {window.max.x, window.min.y + Pixels(TITLE_HEIGHT)}};
    ImGui::PushClipRect(ToImGui(strip.min), ToImGui(strip.max), false);
    ImGui::SetCursorScreenPos(ToImGui(strip.min));
    Clickable(strip.Size(), false);
    Fill(strip, ImGui::GetColorU32(ImGuiCol_TitleBg), ImDrawFlags_RoundCornersTop);
    gui->context.LayOut(title);
    gui->context.DrawText(title, strip, CENTERED, WHITE);
    ImGui::PopClipRect();
    // The strip's button is still the last item here, as the fill and the text only draw. It stays
    // active while held, even when the pointer outruns the window.
    return ImGui::IsItemActive() ? FromImGui(ImGui::GetIO().MouseDelta) : Vector2();
}

Rect OnScreen(const Rect& rect) {
    const float scale = gui->context.Scale();
    // At scale 1 on a screen 1280 wide, a window 300 wide at x 1100 has room up to 980 and is
    // shown there. The limit of 0 is applied last, so a window larger than the screen keeps its
    // top left corner in view.
    const Vector2 size = glm::round(rect.Size() * scale), room = Application::Current().screenSize - size;
    const Vector2 corner = glm::max(glm::min(glm::round(rect.min * scale), room), 0.0f);
    return {corner, corner + size};
}

void Framed(ImGuiID id, float height, ImGuiWindowFlags flags, Gui::Body body) {
    ImGui::BeginChild(id, {0, Pixels(height)}, true, flags | ImGuiWindowFlags_NoMove);
    // The library needs its EndChild even when the body throws. Putting the number back keeps the
    // ids of later controls independent of how many the frame held, which changes as a list
    // scrolls.
    const ScopeExit end([next = gui->nextControl] {
        ImGui::EndChild();
        gui->nextControl = next;
    });
    body();
}

/// Takes a change that either side has made to the scroll position over to the other.
void Exchange(Vector2& scroll) {
    float& agreed = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("scroll"));
    // `agreed` is what both sides had after the last pass. If the caller's value differs, the
    // caller has moved it and wins; otherwise the library's is read back, with any limit it put on
    // an earlier request.
    if (scroll.y != agreed) {
        ImGui::SetScrollY(Pixels(scroll.y));
    } else {
        scroll.y = ImGui::GetScrollY() / gui->context.Scale();
    }
    agreed = scroll.y;
}

}  // namespace

void Gui::Window(int id, Rect& rect, std::string_view title, Body body) {
    if (gui->inWindow) throw Error("A GUI window cannot be inside another");
    gui->context.BeginPass();
    // This needs the scale that BeginPass sets, so it cannot come earlier.
    const Rect area = OnScreen(rect);
    gui->context.Reserve(area);

    // Two windows that share an id would otherwise be poured into one.
    const std::string name = fmt::format("{}.{}", id, std::ranges::count(gui->windows, id));
    // Added after the count, so the first window with id 7 is named 7.0 and the next 7.1.
    gui->windows.push_back(id);
    ImGui::SetNextWindowPos(ToImGui(area.min));
    ImGui::SetNextWindowSize(ToImGui(area.Size()));
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
    gui->inWindow = true;
    gui->nextControl = 0;
    gui->contentColor = WHITE;
    const ScopeExit end([] {
        gui->inWindow = false;
        ImGui::End();
    });

    if (const Vector2 dragged = TitleStrip(area, title); !IsZero(dragged)) {
        // Starts from the corner that is shown, not the one asked for, so dragging against the
        // screen's edge does not pile up. The window follows in the next pass, as this one's
        // position is already set.
        const Vector2 corner = (area.min + dragged) / gui->context.Scale();
        rect = {corner, corner + rect.Size()};
    }
    body();
}

void Gui::Row(Body body) {
    InWindow();
    const ScopeExit end([] { gui->row.reset(); });
    const Color colorBefore = gui->contentColor;
    gui->row = RowLayout();
    body();

    const float spare = ImGui::GetContentRegionAvail().x - gui->row->taken;
    // With 300 pixels, two buttons that need 80 and 100 and a gap of 4, 116 are spare and each
    // gets 58 more: 138 + 4 + 158 fill the row.
    gui->row = {.measuring = false, .share = std::floor(DivideOr(spare, float(gui->row->stretching), 0))};
    // The measuring run may have changed the colour, and the second run has to start as the first
    // did.
    gui->contentColor = colorBefore;
    body();
}

void Gui::Box(float height, Body body) {
    InWindow();
    Framed(ImGui::GetID(fmt::format("box{}", gui->nextControl++).c_str()), height, ImGuiWindowFlags_NoScrollbar, body);
}

void Gui::ScrollView(Vector2& scroll, float height, Body body) {
    InWindow();
    // The address serves as the id, so `scroll` has to stay at one place in memory from pass to
    // pass.
    Framed(ImGui::GetID(&scroll), height, ImGuiWindowFlags_None, [&] {
        Exchange(scroll);
        body();
    });
}

void Gui::ScrollList(Vector2& scroll, float height, int count, FunctionRef<void(int)> row) {
    ScrollView(scroll, height, [&] {
        const float pitch = Pixels(CONTROL_HEIGHT), top = ImGui::GetCursorPosY(), hidden = ImGui::GetScrollY() - top;
        // With a pitch of 22, 50 pixels hidden and a height of 100, rows 2 to 6 are asked for. At
        // the top `hidden` can be negative, hence the limit of 0 on the first row.
        const int last = std::min(count - 1, int((hidden + ImGui::GetWindowHeight()) / pitch));
        for (int index = std::max(0, int(hidden / pitch)); index <= last; ++index) {
            ImGui::SetCursorPosY(top + pitch * float(index));
            // A row's control keeps its id whichever other rows are in view, so a press on it
            // survives scrolling.
            gui->nextControl = index;
            row(index);
        }
        ImGui::SetCursorPosY(top + pitch * float(count));
    });
}

void Gui::SetContentColor(Color color) { gui->contentColor = color; }

void Gui::Label(std::string_view text) {
    GuiContext& context = InWindow();
    // Asked for before TakeRoom joins the line, so the width is the whole line's in both runs of a
    // row and the text wraps alike.
    const Vector2 size = context.LayOut(text, ImGui::GetContentRegionAvail().x).Size();
    if (!TakeRoom(size.x, false)) return;
    ImGui::Dummy(ToImGui(size));
    context.DrawText(text, LastItem(), LEFT, gui->contentColor);
}

bool Gui::Button(std::string_view text, Size size) {
    GuiContext& context = InWindow();
    const float needed = context.LayOut(text).Size().x + 2 * Pixels(TEXT_MARGIN);
    const std::optional<float> width = size.width > 0 ? TakeRoom(Pixels(size.width), false) : TakeRoom(needed, true);
    if (!width) return false;

    const bool clicked = Clickable({*width, Pixels(size.height > 0 ? size.height : CONTROL_HEIGHT)}, true);
    context.DrawText(text, LastItem(), CENTERED, gui->contentColor);
    return clicked;
}

bool Gui::Toggle(bool on, std::string_view text) {
    GuiContext& context = InWindow();
    const float margin = Pixels(TEXT_MARGIN), side = Pixels(CHECK_BOX), indent = side + 2 * margin;
    const std::optional<float> width = TakeRoom(indent + context.LayOut(text).Size().x, true);
    if (!width) return on;

    // A click flips the value before anything is drawn, so the mark shows the new state at once.
    on ^= Clickable({*width, Pixels(CONTROL_HEIGHT)}, false);
    const Rect area = LastItem();
    const Vector2 corner(area.min.x + margin, std::round(area.Center().y - side / 2));
    if (ImGui::IsItemHovered()) Fill(area, ImGui::GetColorU32(ImGuiCol_Button));
    Fill({corner, corner + side}, ImGui::GetColorU32(ImGuiCol_FrameBg));
    if (on) Fill({corner + side / 5, corner + side * 4 / 5.0f}, ImGui::GetColorU32(ImGuiCol_CheckMark));
    context.DrawText(text, {area.min + Vector2(indent, 0), area.max}, LEFT, gui->contentColor);
    return on;
}

bool Gui::IsControlActive() { return Input::Reserved().held; }

std::span<const Gui::ShownText> Gui::Shown() {
    return gui.IfMade() ? gui->context.Shown() : std::span<const ShownText>();
}

void Gui::EndPass() {
    if (!gui.IfMade()) return;
    gui->context.EndPass();
    // The names count repeated ids within one pass, so the list has to start empty in the next.
    gui->windows.clear();
}

void Gui::Draw(DrawQueue& queue) {
    if (gui.IfMade()) gui->context.Draw(queue);
}

}  // namespace Platform
