/*
 * Finds a material's numbers and colours by name. Built-in names are tried first, so a listed
 * property with the same name is not reached. For those, the pointer leads to the member itself,
 * and writing through it changes the material.
 */
#include "platform/render/material.h"

#include "platform/object/fields.h"

namespace Platform {

float* Material::FindFloat(std::string_view name) {
    // Part of what "_Color" gives, so a change through either shows in the other.
    if (name == "_Alpha") return &color.a;
    if (name == "_Reflectivity") return &reflectivity;
    return floats.Find(name);
}

Color* Material::FindColor(std::string_view name) {
    if (name == "_Color") return &color;
    if (name == "_EmissionColor") return &emission;
    return colors.Find(name);
}

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("texture", texture);
    fields("emission", emission);
    fields("unlit", unlit);
    fields("blend", blend);
    fields("doubleSided", doubleSided);
    fields("reflectivity", reflectivity);
    fields("floats", floats);
    fields("colors", colors);
}

}  // namespace Platform
