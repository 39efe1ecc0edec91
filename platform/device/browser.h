#pragma once

#include <string>

namespace Platform {

/// Asks the system to open an "http:", "https:" or "mailto:" address. Anything else could name a program to run, and
/// is refused with a warning. Headless, the address is logged and not opened.
void OpenWebAddress(const std::string& address);

}  // namespace Platform
