#include "core/services/global_id.h"

#include "platform/base/random.h"

namespace Tessera::Core {

void GlobalID::Created() {
    idIsMadeUp = gid.empty();
    if (idIsMadeUp) gid = Random::Guid();
}

}  // namespace Tessera::Core
