#pragma once

#include "core/tessera.h"
#include "platform/object/fields.h"
#include "platform/scene/component.h"

namespace Tessera::Core {

/// The base of savable components: it has the id that their records are stored under.
///
/// Only an authored `gid` is the same in the next run. A class that overrides `Created` calls ours first.
class GlobalID : public Component {
public:
    std::string gid;

    const std::string& GetID() const { return gid; }
    /// Whether the id was made up when it was created, and so is never anybody else's.
    bool HasMadeUpID() const { return idIsMadeUp; }

    void Describe(Fields& fields) override { fields("gid", gid); }
    void Created() override;
    void ApplicationQuitting() override { exitingApplication = true; }

protected:
    bool exitingApplication = false;

private:
    bool idIsMadeUp = false;
};

/// An id as a field of its own.
struct UniqueInstanceID {
    std::string value;

    void Describe(Fields& fields) { fields.Short("value", value); }
};

}  // namespace Tessera::Core
