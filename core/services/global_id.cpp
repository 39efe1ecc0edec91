#include "core/services/global_id.h"

#include "platform/base/random.h"

namespace Tessera::Core {

void GlobalID::Created() {
    idIsMadeUp = gid.empty();
    // Not from the seed: with one, every run would make the same id and be handed the last run's record.
    if (idIsMadeUp) gid = Random::UniqueGuid();
}

}  // namespace Tessera::Core
