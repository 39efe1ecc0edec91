/*
 * Marks the limit as tripped before throwing, so `Enter` refuses until depth is 0.
 */
#include "platform/base/nesting_limit.h"

#include <fmt/format.h>

#include "platform/base/errors.h"

namespace Platform {

void NestingLimit::Refuse() {
    tripped = true;
    throw NestedTooDeep(fmt::format("{} nest more than {} deep", what, limit));
}

}  // namespace Platform
