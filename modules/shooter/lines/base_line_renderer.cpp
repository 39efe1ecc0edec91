/*
 * Adds a line renderer to the component's object and applies a look to it, starting from a default
 * material that lines without their own share.
 */
#include "modules/shooter/lines/base_line_renderer.h"

#include "platform/content/assets.h"

namespace Tessera::Shooter {

void BaseLineRenderer::ShootingBase::Describe(Fields& fields) {
    fields("material", material);
    fields("textureMode", textureMode);
    fields("alignement", alignement);
    fields("width", width);
}

Ref<LineRenderer> BaseLineRenderer::InitLineRenderer() {
    std::shared_ptr<Material>& material = *DEFAULT_MATERIAL;
    // Made on first use and then kept, since the renderers are handed only a plain pointer to it.
    if (!material) {
        material = CopyAsset(*Assets::Load<Material>(Material::DEFAULT_UNLIT));
        material->color = DEFAULT_COLOR;
    }
    return Owner().AddComponent<LineRenderer>([&](LineRenderer& line) {
        line.material = material.get();
        line.castShadows = line.receiveShadows = false;
    });
}

void BaseLineRenderer::SetupLineRenderer(const ShootingBase& data, bool thinLine) {
    lineRenderer = InitLineRenderer();
    LineRenderer& line = *lineRenderer;
    if (data.material) line.material = data.material;
    line.alignment = data.alignement;
    line.textureMode = data.textureMode;
    line.capVertices = CAP_CORNERS;
    // With a width of 0.1, a thin line widens from 0 to 0.1, and any other stays at 0.1
    // throughout.
    line.startWidth = thinLine ? 0 : data.width;
    line.endWidth = data.width;
}

}  // namespace Tessera::Shooter
