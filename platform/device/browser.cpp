/*
 * Checks an address by its scheme and characters, logs it, and hands it to SDL if there is a
 * window.
 */
#include "platform/device/browser.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/device/window.h"

namespace Platform {
namespace {

bool IsWebAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    // As a signed char, a byte of a UTF-8 letter would be negative and count as a control
    // character.
    return (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:")) &&
           std::ranges::none_of(address, [](unsigned char character) { return character < ' '; });
}

}  // namespace

void OpenWebAddress(const std::string& address) {
    if (!IsWebAddress(address)) return Log::Warning(fmt::format("{} is not a web address", QuoteName(address)));
    Log::Info(fmt::format("Opening {}", address));
    // SDL hands it to the desktop's opener as one argument, without a shell.
    if (Window::Shown() && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning(fmt::format("The address cannot be opened: {}", SDL_GetError()));
    }
}

}  // namespace Platform
