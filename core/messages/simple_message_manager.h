#pragma once

#include "core/services/singleton.h"
#include "platform/animation/animator.h"
#include "platform/ui/text.h"

namespace Tessera::Messages {

/// Shows one message at a time on the screen. It goes with its scene, and so does the message.
class SimpleMessageManager : public Singleton<SimpleMessageManager> {
public:
    static constexpr std::string_view CANVAS_ASSET_PATH = "Tessera/Messages/SimpleMessage";

    void ShowText(std::string_view message, Color color);
    /// After a moment, so that the display stays open between two messages in a row.
    void HideText();

protected:
    void OnCreate() override;
    bool ShouldNotDestroyOnLoad() const override { return false; }

private:
    static constexpr int ANIMATOR_HASH_SHOW = ParameterId("Show"), ANIMATOR_HASH_HIDE = ParameterId("Hide"),
                         ANIMATOR_HASH_OPEN = ParameterId("IsOpen");
    static constexpr float HIDE_DELAY = 0.1f;
    static inline EngineLocal<bool> MESSAGE_STATE_OPEN;

    void Animate(int trigger);

    Ref<Animator> messageAnimator;
    Ref<Text> text;
};

}  // namespace Tessera::Messages
