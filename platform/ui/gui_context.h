#pragma once

#include <imgui.h>

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/ui/gui.h"
#include "platform/ui/text_layout.h"

// Private to the immediate-mode GUI.
namespace Platform {

inline ImVec2 ToImGui(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromImGui(ImVec2 v) { return {v.x, v.y}; }

/// Joins Dear ImGui to our input, fonts and draw lists. It measures in screen pixels from the top left.
///
/// The library does the layout, scrolling and hit-testing, but never sees our text: its fonts would have to be baked
/// ahead for every character that a log can hold, and it gives "##" and "%" meanings of their own.
class GuiContext {
public:
    GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;
    ~GuiContext();

    /// Does nothing when the pass has already begun.
    void BeginPass();
    void EndPass();
    void Draw(DrawQueue& queue);

    /// From the GUI's measures to whole pixels.
    float Pixels(float measure) const { return std::round(measure * scale); }
    float Scale() const { return scale; }

    /// Keeps presses on `area` from the game.
    void Reserve(const Rect& area);

    /// Good until the next call.
    const TextLayout& LayOut(std::string_view text, float widestLine = INFINITE);
    /// Draws the text laid out last at that fraction of `area`, down the middle of it.
    void DrawText(std::string_view text, const Rect& area, float alignment, Color color);

    std::span<const Gui::ShownText> Shown() const { return std::span(shown).first(shownCount); }

private:
    void ApplyStyle() const;
    void FeedInput() const;
    Font GetFont() const;
    ImTextureID IdOf(Ref<Texture> texture);
    void Append(const ImDrawList& list);

    ImGuiContext* library;
    float scale = 1;
    bool inPass = false, hasPicture = false;
    std::vector<Rect> windows;

    /// The library's own texture, which its shapes are drawn with.
    std::shared_ptr<Texture> shapes;
    /// The library knows each by its index.
    std::vector<Ref<Texture>> textures;
    DrawList drawList;

    // Each pass tends to show the same texts in the same order, so these are written over rather than cleared.
    std::vector<TextLayout> layouts;
    std::vector<Gui::ShownText> shown;
    std::size_t layoutCount = 0, shownCount = 0;
};

}  // namespace Platform
