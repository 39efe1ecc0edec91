/*
 * Copies an asset into a fresh object of its own runtime type, which shares the embedded parts.
 */
#include "platform/object/asset.h"

#include "platform/object/copying.h"

namespace Platform {

std::string Asset::Path() const { return assetName + ":" + Type().name; }

std::shared_ptr<Asset> Asset::Copy() {
    const auto copy = std::static_pointer_cast<Asset>(Type().Make());
    copy->assetName = assetName;
    copy->parts = parts;
    // Mapping the asset to its copy makes a field that refers to the asset itself refer to the
    // copy.
    CopyFields(*this, *copy, {{this, copy.get()}});
    copy->AfterLoad();
    return copy;
}

}  // namespace Platform
