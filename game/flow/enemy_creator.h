#pragma once

#include "game/gunship.h"
#include "platform/base/engine_local.h"
#include "platform/scene/transform.h"

namespace Gunship {

using Copies = std::vector<Ref<SceneObject>>;

/// One row of a spawn table.
struct SoliderCreatorInfo {
    enum class SoliderType { Solider, Armor };

    SoliderType soliderType = SoliderType::Solider;
    /// The count is `ratio` times the level index, kept between these two.
    int minNum = 0, maxNum = 1;
    float ratio = 0;
    /// The first level index at which it places anything.
    float createLevel = 0;
    std::vector<Ref<SceneObject>> randomSoliderArr;
    /// Its children are the spawn points.
    Ref<Transform> soliderSpawnPoint;
    /// Whether the row is cut back to `EnemyCreator::maxEnemyNum`.
    bool canClipNum = false;

    int GetSoliderNum(int currentLevel) const;
    /// Random templates at random points, each point used once.
    Copies CreaterSolider(int currentLevel) const;

    void Describe(Fields& fields);
};

/// Populates a level from the framework's pool when it is enabled, and publishes the counts as global variables.
/// Lowering them is up to the level's authored logic.
class EnemyCreator : public Component {
public:
    struct Cap {
        int value = 15;
    };

    /// Soldiers and vehicles placed so far, and the most there may be for rows that can be cut back.
    static inline EngineLocal<int> createSoliderNum;
    static EngineLocal<Cap> maxEnemyNum;

    /// Its children are where the hostages go.
    Ref<Transform> hostageTrans;
    Ref<SceneObject> hostageTemplate;
    std::vector<SoliderCreatorInfo> table;
    /// They belong to the pool, and outlive the level.
    Copies currentEnemies, currentArmors, currentHostages;

    void CreateSolider();
    int CreateHostage();
    /// Sets the counters to 100, and sends "LevelClear" for each copy that still exists. Closing a level does it twice.
    void Clear();

    void Enabled() override;
    void Disabled() override { Clear(); }
    void Destroyed() override { Clear(); }
    void Describe(Fields& fields) override;
};

}  // namespace Gunship
