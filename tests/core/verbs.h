#pragma once

#include "platform/input/input.h"
#include "tests/core/logic.h"

// What the tests of the stock actions, conditions and igniters share.
namespace Testing {

/// `{"$type": type, fields}`
inline std::string Verb(std::string_view type, std::string_view fields = {}) {
    return fmt::format(R"({{"$type": "{}"{}{}}})", type, fields.empty() ? "" : ", ", fields);
}

/// An object whose id is its name. `more` holds further keys.
inline std::string Thing(std::string_view name, std::string_view components = {}, std::string_view more = {}) {
    return fmt::format(R"({{"name": "{0}", "$id": "{0}", "components": [{1}]{2}{3}}})", name, components,
                       more.empty() ? "" : ", ", more);
}

/// One global variable of each type, named after it, and the spares "Number2" and "Other".
inline WorldOptions::File OneOfEachVariable() {
    return Globals({R"({"name": "Number", "type": "Number", "varNum": 5})",
                    R"({"name": "Number2", "type": "Number", "varNum": -2})", R"({"name": "Bool", "type": "Bool"})",
                    R"({"name": "String", "type": "String"})", R"({"name": "Color", "type": "Color"})",
                    R"({"name": "Vector2", "type": "Vector2"})", R"({"name": "Vector3", "type": "Vector3"})",
                    R"({"name": "Sprite", "type": "Sprite"})", R"({"name": "Texture2D", "type": "Texture2D"})",
                    R"({"name": "Object", "type": "SceneObject"})", R"({"name": "Other", "type": "SceneObject"})"});
}

inline WorldOptions::File Picture() {
    return {"Dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)"};
}

/// A scene's file, from objects with commas between.
inline WorldOptions::File SceneFile(std::string_view name, std::string_view objects = {}) {
    return {fmt::format("Scenes/{}.json", name), fmt::format(R"({{"objects": [{}]}})", objects)};
}

inline WorldOptions::File GeneralSettings(std::string_view fields) {
    return {"Tessera/Databases/DatabaseGeneral.json", Verb("DatabaseGeneral", fields)};
}

/// For `WorldOptions::shipped`: what saving needs.
inline const std::string SAVE_PROVIDER = "Tessera/provider.tessera.default.json";

inline Value Global(std::string_view name) { return VariablesManager::GetGlobal(name); }

/// The names of the objects in the list on `holder`, run together.
inline std::string Listed(const World& world, std::string_view holder) {
    std::string names;
    for (const VariablePtr& element : world.Get<ListVariables>(holder).Elements()) names += element->Get().ToText();
    return names;
}

/// The main camera, hooked, ten units before the origin and looking at it.
inline const std::string CAMERA =
    Thing("Camera", Joined(Verb("Camera"), Verb("HookCamera")), R"("tag": "MainCamera", "position": [0, 0, -10])");
inline constexpr Vector2 SCREEN_MIDDLE{640, 360}, SCREEN_CORNER{5, 5};

// Each of these steps the world by a frame.

inline void SetKey(World& world, KeyCode key, bool down) {
    InputFeed::Key(key, down);
    world.Step();
}

inline void MoveMouse(World& world, Vector2 point) {
    InputFeed::MouseMove(point, point - Input::MousePosition());
    world.Step();
}

}  // namespace Testing
