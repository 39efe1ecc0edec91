#include "platform/base/engine_local.h"

#include <utility>

namespace Platform {
namespace {

constinit EngineLocalBase* newest = nullptr;

}  // namespace

void EngineLocalBase::Hold(void* newValue, void (*destroyValue)(void*)) {
    value = newValue;
    destroy = destroyValue;
    older = std::exchange(newest, this);
}

void EngineLocalBase::ResetAll() {
    // A destructor may bring another value back to life, so go on until none is left.
    while (EngineLocalBase* local = newest) {
        newest = local->older;
        local->destroy(std::exchange(local->value, nullptr));
    }
}

}  // namespace Platform
