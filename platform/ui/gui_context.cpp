/*
 * Runs the Dear ImGui frame behind the GUI and turns its output into our draw list. BeginPass sets
 * the scale, style and input and starts the frame; LayOut and DrawText then add texts as textured
 * quads among the library's shapes. EndPass renders the frame and hands the window areas to the
 * input. Draw converts the result, looking textures up by the indices given out during the pass,
 * so it has to run before the next BeginPass clears them.
 */
#include "platform/ui/gui_context.h"

#include <bit>
#include <cfloat>

#include "platform/device/application.h"
#include "platform/input/input.h"
#include "platform/scene/game_time.h"

namespace Platform {
namespace {

constexpr Vector2 REFERENCE_SCREEN{1280, 720};
constexpr float FONT_SIZE = 13;
/// The library refuses a frame that takes no time.
constexpr float SHORTEST_FRAME = 1e-4f;

/// Between the screen's origin and the library's, either way.
Vector2 Flipped(Vector2 point) { return {point.x, Application::Current().screenSize.y - point.y}; }
// Turning over swaps top and bottom: on a screen 720 high, y from 10 to 30 becomes 690 to 710.
Rect Flipped(const Rect& area) { return {Flipped({area.min.x, area.max.y}), Flipped({area.max.x, area.min.y})}; }

template <class T>
T& NextOf(std::vector<T>& items, std::size_t& count) {
    // Growing may move the items, so a reference from an earlier call does not outlive this one.
    if (count == items.size()) items.emplace_back();
    return items[count++];
}

}  // namespace

GuiContext::GuiContext() : library(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Allows a list more vertices than 16-bit indices can reach; Append adds each command's offset
    // in return.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap(width, height);
    for (Color32& pixel : bitmap.pixels) pixel.a = *coverage++;
    shapes = Texture::Create(std::move(bitmap));
}

GuiContext::~GuiContext() { ImGui::DestroyContext(library); }

void GuiContext::ApplyStyle() const {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {Pixels(10), Pixels(4)};
    style.ItemSpacing = {Pixels(4), Pixels(4)};
    style.ScrollbarSize = Pixels(20);
    style.GrabMinSize = Pixels(24);
    style.WindowRounding = style.ChildRounding = style.FrameRounding = style.ScrollbarRounding = Pixels(4);
    style.WindowBorderSize = 0;

    ImVec4* colors = style.Colors;
    colors[ImGuiCol_WindowBg] = {0.07f, 0.08f, 0.10f, 1};
    colors[ImGuiCol_TitleBg] = {0.17f, 0.25f, 0.36f, 1};
    colors[ImGuiCol_ChildBg] = {0, 0, 0, 0.45f};
    colors[ImGuiCol_Border] = {1, 1, 1, 0.12f};
    colors[ImGuiCol_Button] = {0.14f, 0.16f, 0.20f, 1};
    colors[ImGuiCol_ButtonHovered] = {0.19f, 0.23f, 0.30f, 1};
    colors[ImGuiCol_ButtonActive] = {0.22f, 0.34f, 0.52f, 1};
    colors[ImGuiCol_FrameBg] = {0.22f, 0.24f, 0.29f, 1};
}

void GuiContext::FeedInput() const {
    const ReservedPointer& pointer = Input::Reserved();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToImGui(Application::Current().screenSize);
    io.DeltaTime = std::max(Time::RealDelta(), SHORTEST_FRAME);
    // With no pointer, the library is given the far-off position that it takes for a missing
    // mouse.
    io.MousePos = ToImGui(pointer.position ? Flipped(*pointer.position) : Vector2(-FLT_MAX));
    io.MouseDown[0] = pointer.held;
    io.MouseWheel = pointer.scroll;
}

void GuiContext::BeginPass() {
    if (std::exchange(inPass, true)) return;
    const Vector2 ratio = Application::Current().screenSize / REFERENCE_SCREEN;
    // The tighter side decides: 1920 by 1080 gives 1.5, 1280 by 1440 gives 1. Smaller screens also
    // stay at 1, so measures never shrink.
    scale = std::max(std::min(ratio.x, ratio.y), 1.0f);
    layoutCount = shownCount = 0;
    textures.clear();
    ImGui::GetIO().Fonts->SetTexID(IdOf(*shapes));
    ApplyStyle();
    FeedInput();
    // The library reads its style and input when the frame starts, so both are set before this.
    ImGui::NewFrame();
}

void GuiContext::EndPass() {
    hasPicture = std::exchange(inPass, false);
    // Rendering needs a frame that was begun. Without one, the texts of the pass before are
    // dropped, so Shown does not report windows that are gone.
    hasPicture ? ImGui::Render() : void(shownCount = 0);
    Input::Reserve(windows);
    windows.clear();
}

void GuiContext::Reserve(const Rect& area) { windows.push_back(Flipped(area)); }

Font GuiContext::GetFont() const { return {std::min(int(Pixels(FONT_SIZE)), Font::LARGEST_SIZE)}; }

const TextLayout& GuiContext::LayOut(std::string_view text, float widestLine) {
    TextLayout& layout = NextOf(layouts, layoutCount);
    layout.Set(text, {GetFont(), widestLine});
    return layout;
}

ImTextureID GuiContext::IdOf(Ref<Texture> texture) {
    // The library's own texture is registered first in a pass and gets 0; the first glyph page
    // drawn gets 1. Texts on a known page reuse its index, which lets their quads share a draw
    // command.
    const std::size_t index = std::ranges::find(textures, texture) - textures.begin();
    if (index == textures.size()) textures.push_back(texture);
    return std::bit_cast<ImTextureID>(index);
}

void GuiContext::DrawText(std::string_view text, const Rect& area, float alignment, Color color) {
    // Leaving before the record is made keeps clipped texts out of Shown.
    if (!ImGui::IsRectVisible(ToImGui(area.min), ToImGui(area.max))) return;
    Gui::ShownText& record = NextOf(shown, shownCount);
    record.text = text;
    record.color = color;
    record.area = Flipped(area);

    const TextLayout& layout = layouts[layoutCount - 1];
    // A text 40 wide in an area of 100 starts 30 in when centred and at the edge for 0. Rounding
    // keeps glyphs on whole pixels, where they are sharp.
    const Vector2 origin = glm::round(area.min + (area.Size() - layout.Size()) * Vector2(alignment, 0.5f));
    const auto place = [&](Vector2 pen, float x, float y) {
        // Pen and glyph measures grow upwards but the library's downwards, so both are subtracted.
        return ImVec2(origin.x + pen.x + x, origin.y - pen.y - y);
    };
    const ImU32 shade = std::bit_cast<ImU32>(Color32::From(color));
    for (const auto& [character, pen] : layout.Characters()) {
        const auto& [box, texture, uv] = Fonts::GetGlyph(GetFont(), character, 0);
        const ImVec2 topLeft = place(pen, box.min.x, box.max.y), bottomRight = place(pen, box.max.x, box.min.y);
        // A character without a picture, such as a space, has no texture.
        if (!texture || !ImGui::IsRectVisible(topLeft, bottomRight)) continue;
        ImGui::GetWindowDrawList()->AddImage(IdOf(texture), topLeft, bottomRight, {uv.min.x, uv.max.y},
                                             {uv.max.x, uv.min.y}, shade);
    }
}

void GuiContext::Append(const ImDrawList& list) {
    const auto first = std::uint32_t(drawList.Vertices().size());
    for (const ImDrawVert& from : list.VtxBuffer) {
        const DrawList::Vertex vertex{Vector3(Flipped(FromImGui(from.pos)), 0), FromImGui(from.uv),
                                      std::bit_cast<Color32>(from.col)};
        drawList.AddVertices({&vertex, 1});
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4& edges = command.ClipRect;
        const Rect clip = Flipped(Rect{{edges.x, edges.y}, {edges.z, edges.w}});
        drawList.SetClip(DrawList::Clip{clip.min, clip.max});
        drawList.SetTexture(textures[std::bit_cast<std::size_t>(command.TextureId)]);
        const auto index = [&](unsigned i) {
            // Indices count from the command's own offset within its list, and `first` skips the
            // lists already appended: with 200 vertices before it and no offset, index 5 becomes
            // 205.
            return first + command.VtxOffset + list.IdxBuffer[command.IdxOffset + i];
        };
        for (unsigned i = 0; i < command.ElemCount; i += 3) drawList.AddTriangle(index(i), index(i + 1), index(i + 2));
    }
}

void GuiContext::Draw(DrawQueue& queue) {
    const ImDrawData* picture = hasPicture ? ImGui::GetDrawData() : nullptr;
    if (!picture) return;
    drawList.Clear();
    for (const ImDrawList* list : std::span(picture->CmdLists, picture->CmdListsCount)) Append(*list);
    // The queue holds a pointer to this member, so the list has to stay unchanged until the queue
    // has been drawn.
    queue.overlays.push_back(&drawList);
}

}  // namespace Platform
