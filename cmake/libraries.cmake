find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(PACKAGED REQUIRED IMPORTED_TARGET
    bullet freetype2 glesv2 imgui openal sdl2 SDL2_image sqlite3 stb theoradec tinygltf)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# What the platform wraps. No other layer sees these.
add_library(wrapped_libraries INTERFACE)
target_link_libraries(wrapped_libraries INTERFACE
    PkgConfig::PACKAGED nlohmann_json::nlohmann_json ${RECAST} ${DETOUR})
