#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// Runs the routines of services that have no object of their own. It is kept across scene loads.
class ServiceHost : public Component {
public:
    static ServiceHost& Get();
};

}  // namespace Platform
