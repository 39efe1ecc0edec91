#pragma once

#include "modules/stats/stats.h"

// What a `Stats` component leaves in a saved game. Stored games depend on these field names.
namespace Tessera {

struct Stats::SerialStat {
    std::string statUniqueID;
    float baseValue = 0;

    void Describe(Fields& fields) {
        fields("statUniqueID", statUniqueID);
        fields("baseValue", baseValue);
    }
};

struct Stats::SerialAttr {
    /// The attribute's id, despite its name.
    std::string statUniqueID;
    float value = 0;

    void Describe(Fields& fields) {
        fields("statUniqueID", statUniqueID);
        fields("value", value);
    }
};

struct Stats::SerialStef {
    std::string stefUniqueID;
    /// The age of each entry in seconds, oldest first.
    std::vector<float> durationStack;

    void Describe(Fields& fields) {
        fields("stefUniqueID", stefUniqueID);
        fields("durationStack", durationStack);
    }
};

struct Stats::SerialData {
    std::vector<SerialStat> stats;
    std::vector<SerialAttr> attrs;
    std::vector<SerialStef> stefs;

    void Describe(Fields& fields) {
        fields("stats", stats);
        fields("attrs", attrs);
        fields("stefs", stefs);
    }
};

}  // namespace Tessera
