/*
 * Fills a level with soldiers, vehicles and hostages from the pool and publishes how many there
 * are. Enabling the creator runs the table row by row, then places the hostages, then sets the
 * global counters from the resulting lists. The rows share one running total, so their order
 * decides which of them meets the cap first. Disabling or destroying it resets the counters and
 * tells the copies that the level is cleared.
 */
#include "game/flow/enemy_creator.h"

#include "core/pool/pool_manager.h"
#include "core/services/event_dispatch_manager.h"
#include "core/variables/global_variables_manager.h"
#include "game/flow/level_manager.h"
#include "platform/base/random.h"
#include "platform/object/fields.h"

namespace Gunship {
namespace {

/// Not 0, which the authored logic would take for a level that is over.
constexpr int BETWEEN_LEVELS = 100;

void SetCounter(std::string_view name, std::size_t count) {
    // A variable that does not exist is skipped silently.
    if (const VariablePtr counter = GlobalVariablesUtilities::Get(name))
        counter->Set(Variable::DataType::Number, float(count));
}

void PlaceCopy(Ref<SceneObject> source, const SceneObject& point, Copies& placed) {
    const Ref<SceneObject> copy = PoolManager::Instance()->Pick(source);
    // When the pool has nothing to give, the point stays empty and the list gets no null entry.
    if (!copy) return;
    copy->GetTransform().SetPosition(point.GetTransform().Position());
    placed.push_back(copy);
}

}  // namespace

EngineLocal<EnemyCreator::Cap> EnemyCreator::maxEnemyNum;

int SoliderCreatorInfo::GetSoliderNum(int currentLevel) const {
    if (createLevel > float(currentLevel)) return 0;
    // The fraction is dropped after clamping: with a ratio of 0.5 and limits of 1 and 10, level 7
    // gives 3.5 and so 3, while level 1 is raised to 1.
    return TruncateToInt(Clamp(ratio * float(currentLevel), float(minNum), float(maxNum)));
}

Copies SoliderCreatorInfo::CreaterSolider(int currentLevel) const {
    Copies freePoints = soliderSpawnPoint ? soliderSpawnPoint->Owner().Children() : Copies();
    // There can be no more copies than spawn points, since each point is used once. Without a
    // spawn parent the count is 0.
    int count = Clamp(GetSoliderNum(currentLevel), 0, int(freePoints.size()));

    int& total = *EnemyCreator::createSoliderNum;
    total += count;
    // With a cap of 15, 12 already counted and 6 wanted, the total reaches 18; the surplus of 3
    // leaves 3 to place and a total of 15. A row that cannot be cut still adds to the total, and
    // so leaves less for later rows.
    if (const int surplus = total - EnemyCreator::maxEnemyNum->value; surplus > 0 && canClipNum) {
        count -= surplus;
        total -= surplus;
    }

    Copies placed;
    for (; count > 0 && !randomSoliderArr.empty(); --count) {
        const auto point = freePoints.begin() + Random::Range(0, int(freePoints.size()));
        PlaceCopy(randomSoliderArr[Random::Range(0, int(randomSoliderArr.size()))], **point, placed);
        // Only the local list shrinks; the spawn point itself stays in the scene. It must go after
        // `PlaceCopy`, which still reads through the iterator.
        freePoints.erase(point);
    }
    return placed;
}

void SoliderCreatorInfo::Describe(Fields& fields) {
    fields("soliderType", soliderType);
    fields("minNum", minNum);
    fields("maxNum", maxNum);
    fields("ratio", ratio);
    fields("createLevel", createLevel);
    fields("randomSoliderArr", randomSoliderArr);
    fields("soliderSpawnPoint", soliderSpawnPoint);
    fields("canClipNum", canClipNum);
}

void EnemyCreator::Enabled() {
    CreateSolider();
    CreateHostage();
    // Vehicles are counted here as well as in "ArmorsNum", so the soldiers alone are the
    // difference of the two.
    SetCounter("EnemyNum", currentEnemies.size() + currentArmors.size());
    SetCounter("HostageNum", currentHostages.size());
    SetCounter("MaxHostageNum", currentHostages.size());
    SetCounter("ArmorsNum", currentArmors.size());
}

void EnemyCreator::CreateSolider() {
    *createSoliderNum = 0;
    currentEnemies.clear();
    currentArmors.clear();
    for (const SoliderCreatorInfo& row : table) {
        Copies& list = row.soliderType == SoliderCreatorInfo::SoliderType::Armor ? currentArmors : currentEnemies;
        std::ranges::copy(row.CreaterSolider(LevelManager::Instance()->GetCurrentLevelIndex()),
                          std::back_inserter(list));
    }
}

int EnemyCreator::CreateHostage() {
    currentHostages.clear();
    if (!hostageTrans) return 0;
    for (const Ref<SceneObject> point : hostageTrans->Owner().Children())
        PlaceCopy(hostageTemplate, *point, currentHostages);
    return int(currentHostages.size());
}

// The lists keep their entries; they are emptied only when `CreateSolider` and `CreateHostage` run
// again.
void EnemyCreator::Clear() {
    *createSoliderNum = 0;
    for (const char* name : {"EnemyNum", "HostageNum", "ArmorsNum", "MaxHostageNum"}) SetCounter(name, BETWEEN_LEVELS);

    const Ref<EventDispatchManager> bus = EventDispatchManager::Instance();
    // The counters are already reset by now, so a missing dispatcher costs only the events.
    if (!bus) return;
    // The lists are copied, since a listener may set this creator going again.
    for (const Copies& list : {currentEnemies, currentArmors, currentHostages}) {
        for (const Ref<SceneObject> copy : list) {
            if (copy) bus->Dispatch("LevelClear", copy);
        }
    }
}

void EnemyCreator::Describe(Fields& fields) {
    fields("hostageTrans", hostageTrans);
    fields("hostageTemplate", hostageTemplate);
    fields("table", table);
}

}  // namespace Gunship
