#pragma once

#include <string>

#include "platform/base/date_time.h"

namespace Orla::DEBUG {

/// The path for a screenshot taken at `time`. It is numbered when the plain name is taken, which two in one second or
/// two that are twelve hours apart would bring about.
std::string NewScreenshotFile(const Platform::DateTime& time);

}  // namespace Orla::DEBUG
