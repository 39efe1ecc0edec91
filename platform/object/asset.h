#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/object/object.h"

namespace Platform {

/// Shared data that lives in no scene: settings, a weapon, a texture.
class Asset : public Object {
public:
    /// The last part of its path, or its `$id` when it is written in place.
    const std::string& Name() const override { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }

    std::string Path() const override;

    /// Takes a share in something written in place inside this asset.
    void Embed(std::shared_ptr<Object> part) { parts.push_back(std::move(part)); }

    /// A copy of the described fields, which the caller owns. What they refer to is shared, not copied.
    std::shared_ptr<Asset> Copy();

private:
    std::string assetName;
    std::vector<std::shared_ptr<Object>> parts;
};

template <std::derived_from<Asset> T>
std::shared_ptr<T> CopyAsset(T& asset) {
    return std::static_pointer_cast<T>(asset.Asset::Copy());
}

}  // namespace Platform
