#include "core/services/global_id.h"

#include "platform/base/random.h"

namespace Tessera::Core {

void GlobalID::Created() {
    if (gid.empty()) gid = Random::Guid();
}

}  // namespace Tessera::Core
