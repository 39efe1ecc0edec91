#pragma once

#include "game/gunship.h"
#include "platform/navigation/navigation_agent.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"

namespace Gunship {

enum class HeroState { Alive, Dead };

/// A click-to-move figure with two bars over its head, for trying out a navigation mesh.
class Hero : public Component {
public:
    Ref<Camera> mainCamera;
    /// That of the bars.
    Ref<Transform> canvas;
    Ref<Slider> helth, power;
    Ref<NavigationAgent> agent;
    /// Marks where it is going.
    Ref<SceneObject> clickPoint;
    int helthValue = 100, powerValue = 100, maxhelthValue = 100, maxpowerValue = 100;
    HeroState state = HeroState::Alive;

    void Death();
    void Rebirth();

    void FrameStep() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    void GoToClick();
    void Become(HeroState newState);
};

}  // namespace Gunship
