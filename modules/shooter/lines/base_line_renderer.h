#pragma once

#include "core/tessera.h"
#include "platform/base/engine_local.h"
#include "platform/object/fields.h"
#include "platform/render/line_renderer.h"

namespace Tessera::Shooter {

/// What trajectory lines and shot trails have in common: a `LineRenderer` that they add to their object.
class BaseLineRenderer : public Component {
public:
    /// How a line looks.
    struct ShootingBase {
        /// Without one, it is half-transparent white.
        Ref<Material> material;
        LineTextureMode textureMode = LineTextureMode::Stretch;
        LineAlignment alignement = LineAlignment::View;
        float width = 0.1f;

        void Describe(Fields& fields);
    };

    static constexpr int CAP_CORNERS = 5;
    static constexpr Color DEFAULT_COLOR{256, 256, 256, 0.5f};

    Ref<LineRenderer> lineRenderer;

protected:
    /// A thin line starts at no width.
    virtual void SetupLineRenderer(const ShootingBase& data, bool thinLine);

private:
    static inline EngineLocal<std::shared_ptr<Material>> DEFAULT_MATERIAL;

    Ref<LineRenderer> InitLineRenderer();
};

}  // namespace Tessera::Shooter
