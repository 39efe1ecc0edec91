/*
 * Names the stored fields of each kind of definition. The derived types describe their base first,
 * so the shared fields come ahead of their own.
 */
#include "modules/stats/definitions.h"

#include "platform/render/texture.h"

namespace Tessera {

void StatsDefinition::Describe(Fields& fields) {
    fields("uniqueName", uniqueName);
    fields("shortName", shortName);
    fields("title", title);
    fields("description", description);
    fields("icon", icon);
    fields("color", color);
}

void Stat::Describe(Fields& fields) {
    // StatsDefinition::Describe is not virtual, so it has to be called by name. Without this, a
    // stat would lose its name, texts, icon and color.
    StatsDefinition::Describe(fields);
    fields("baseValue", baseValue);
    fields("formula", formula);
}

void StatAsset::Describe(Fields& fields) {
    DefinitionAsset::Describe(fields);
    fields("stat", stat);
}

void Attribute::Describe(Fields& fields) {
    StatsDefinition::Describe(fields);
    fields("stat", stat);
    fields("percent", percent);
}

void AttrAsset::Describe(Fields& fields) {
    DefinitionAsset::Describe(fields);
    fields("attribute", attribute);
}

void StatModifier::Describe(Fields& fields) {
    fields("stat", stat);
    fields("type", type);
    fields("value", value);
}

}  // namespace Tessera
