#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/input/input.h"

namespace Platform {

class Fields;

/// Recorded input, one JSON record a line:
///
///     {"frame": 30, "touch": "down", "at": [640, 360]}     also "move" and "up"; "finger" tells several apart
///     {"frame": 30, "key": "down", "code": 32}             also "up"; the code may be a key's name
class InputScript {
public:
    /// Throws `FormatError`, naming the line.
    static InputScript Parse(std::string_view text);

    /// Hands in everything up to and including `frame` that it has not handed in yet.
    void Feed(std::int64_t frame);

private:
    enum class Change { down, move, up };

    struct Line {
        int frame = 0;
        std::optional<Change> touch, key;
        int finger = 0;
        std::optional<Vector2> at;
        KeyCode code = KeyCode::None;

        void Describe(Fields& fields);
        void AfterLoad() const;
    };

    std::vector<Line> lines;
    std::size_t next = 0;
    Vector2 lastPosition;
};

}  // namespace Platform
