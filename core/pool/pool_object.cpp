/*
 * Checks the size of a pool when its settings load, and on each enabling starts a timer that
 * switches the object off after `duration`.
 */
#include "core/pool/pool_object.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/object/fields.h"

namespace Tessera::Pool {

void PoolObject::Describe(Fields& fields) {
    fields("initCount", initCount);
    fields("duration", duration);
}

void PoolObject::AfterLoad() {
    // Both ends are allowed; 0 gives a pool that starts empty.
    if (initCount < 0 || initCount > MOST_INIT_COUNT) {
        throw ContentError(fmt::format("initCount is {}, not from 0 to {}", initCount, MOST_INIT_COUNT));
    }
}

void PoolObject::Enabled() { timer = StartOwn(SwitchOffLater()); }

Routine PoolObject::SwitchOffLater() {
    co_yield WaitSeconds{duration};
    Owner().SetActive(false);
}

}  // namespace Tessera::Pool
