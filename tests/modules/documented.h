#pragma once

#include "platform/base/files.h"
#include "tests/support/world.h"

namespace Testing {

/// The example that a page of the author's guide gives for `file`: the block that follows that name.
inline WorldOptions::File Documented(std::string_view page, const std::string& file) {
    const std::string text = ReadWholeFile(ShippedContent() + "/../docs/content/" + std::string(page)).value();
    const std::string opening = "`" + file + "`:\n\n```json";
    const std::string rest = text.substr(text.find(opening)).substr(opening.size());
    return {file, rest.substr(0, rest.find("```"))};
}

}  // namespace Testing
