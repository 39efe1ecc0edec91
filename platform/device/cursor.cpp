/*
 * Remembers the pointer's image, lock mode and visibility, and passes them on to SDL while a
 * window is shown. Each setter stores its value before it looks for the window, so the getters
 * answer alike with and without one.
 */
#include "platform/device/cursor.h"

#include <SDL.h>

#include "platform/base/engine_local.h"
#include "platform/device/window.h"
#include "platform/render/texture.h"

namespace Platform {
namespace {

struct State {
    Ref<Texture> image;
    CursorLockMode lockMode = CursorLockMode::None;
    bool visible = true;
    /// SDL frees the last one when the window closes.
    SDL_Cursor* made = nullptr;
};

EngineLocal<State> state;

SDL_Cursor* MakeCursor(Texture& image, Vector2 hotspot) {
    // SDL wants the top row first, at the size that the file declares.
    const Bitmap& source = image.Pixels();
    Bitmap rows(int(image.Size().x), int(image.Size().y));
    // Turns the rows over and takes the nearest source pixel. With a source 64 wide and a declared
    // width of 32, x = 5 reads column 10; at a height of 32, y = 0 lands in row 31.
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < rows.width; ++x) {
            rows.At(x, rows.height - 1 - y) = source.At(x * source.width / rows.width, y * source.height / rows.height);
        }
    }
    // The surface borrows the pixels of `rows`, which must outlive it. The cursor takes its own
    // copy, so both may go on return.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.pixels.data(), rows.width, rows.height, 32,
                                                              rows.width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32);
    // SDL makes no cursor for a hotspot outside the image: at a width of 32, an x of 40 becomes
    // 31.
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, Clamp(TruncateToInt(hotspot.x), 0, rows.width - 1),
                                               Clamp(TruncateToInt(hotspot.y), 0, rows.height - 1));
    SDL_FreeSurface(surface);
    return cursor;
}

}  // namespace

void Cursor::SetImage(Ref<Texture> image, Vector2 hotspot) {
    state->image = image;
    if (!Window::Shown()) return;
    SDL_Cursor* cursor = image ? MakeCursor(*image, hotspot) : nullptr;
    // The arrow serves both for no image and for a cursor that SDL could not make.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    // The old cursor is freed only now that another has taken its place. The first time it is
    // null, which SDL ignores.
    SDL_FreeCursor(std::exchange(state->made, cursor));
}

void Cursor::SetLockMode(CursorLockMode mode) {
    state->lockMode = mode;
    if (!Window::Shown()) return;
    // Both are set for every mode, so that going from one to another undoes what the last one
    // switched on.
    SDL_SetRelativeMouseMode(SDL_bool(mode == CursorLockMode::Locked));
    SDL_SetWindowMouseGrab(Window::Shown()->Handle(), SDL_bool(mode == CursorLockMode::Confined));
}

void Cursor::SetVisible(bool visible) {
    state->visible = visible;
    if (Window::Shown()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

Ref<Texture> Cursor::Image() { return state->image; }
CursorLockMode Cursor::LockMode() { return state->lockMode; }
bool Cursor::IsVisible() { return state->visible; }

}  // namespace Platform
