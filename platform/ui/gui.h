#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/function_ref.h"
#include "platform/base/rect.h"

namespace Platform {

struct DrawQueue;

/// Windows for developers' tools, described afresh in each `GuiPass()` and drawn over everything else.
///
/// Measures are pixels of a 1280 by 720 screen, from its top left; they grow with a larger one. Text is shown exactly
/// as it is given. A press that begins on a window is kept from the game.
namespace Gui {

using Body = FunctionRef<void()>;

/// A zero leaves that measure to the layout.
struct Size {
    float width = 0, height = 0;
};

/// Dragging it by its title moves `rect`. It is always shown wholly on the screen. All that follows goes in a body.
void Window(int id, Rect& rect, std::string_view title, Body body);

/// Side by side, with the room that is left over shared among the buttons and toggles. `body` runs twice: the first
/// time only to be measured, and then no control acts.
void Row(Body body);
/// A frame round `body`. A height of 0 takes the rest of the window.
void Box(float height, Body body);
void ScrollView(Vector2& scroll, float height, Body body);
/// A scroll view of `count` controls, one to a row, which asks only for those that are in view.
void ScrollList(Vector2& scroll, float height, int count, FunctionRef<void(int index)> row);

/// For the text of what follows. Each window starts with white.
void SetContentColor(Color color);

/// Wraps at the width there is.
void Label(std::string_view text);
/// True in the frame it is clicked.
bool Button(std::string_view text, Size size = {});
/// Gives `on`, or its opposite in the frame it is clicked.
bool Toggle(bool on, std::string_view text);

/// Whether a press is being held on any window.
bool IsControlActive();

struct ShownText {
    std::string text;
    Color color;
    /// In screen pixels from the bottom left, as input has them.
    Rect area;
};

/// Every title, label and control that the last pass left in view, in order. Tests find their way by it.
std::span<const ShownText> Shown();

// For the engine.
void EndPass();
void Draw(DrawQueue& queue);

}  // namespace Gui
}  // namespace Platform
