#pragma once

#include <memory>

#include "core/tessera.h"
#include "platform/object/fields.h"

namespace Tessera::Cameras {

/// A target reference that is authored like any other, but that assignment shares rather than copies. A motor that an
/// action has set up thus follows later changes to the action, and keeps the reference when the action is gone.
template <class T>
class SharedTarget {
public:
    explicit SharedTarget(typename T::Target kind) : target(std::make_shared<T>(kind)) {}

    T* operator->() const { return target.get(); }

    void Describe(Fields& fields) { target->Describe(fields); }

private:
    std::shared_ptr<T> target;
};

}  // namespace Tessera::Cameras
