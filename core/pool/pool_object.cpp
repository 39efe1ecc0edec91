#include "core/pool/pool_object.h"

#include "platform/object/fields.h"

namespace Tessera::Pool {

void PoolObject::Describe(Fields& fields) {
    fields("initCount", initCount);
    fields("duration", duration);
}

Routine PoolObject::SwitchOffLater() {
    co_yield WaitSeconds{duration};
    Owner().SetActive(false);
}

}  // namespace Tessera::Pool
