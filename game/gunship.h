#pragma once

#include "core/tessera.h"

namespace Tessera {
namespace Cameras {}
namespace Characters {}
namespace Shooter {}
}  // namespace Tessera

// Inside the game, the platform, Tessera's core and the modules that it is built on need no prefix.
namespace Gunship {

using namespace Tessera;
using namespace Tessera::Cameras;
using namespace Tessera::Characters;
using namespace Tessera::Shooter;

}  // namespace Gunship
