# The library headers that nearly every source file needs, compiled once for each target. None of our own is among
# them, so editing a header rebuilds only what includes it.
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes a library of every source file in the folder `name`. It may use the layers listed after its name.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
