#include "platform/ui/register_ui_types.h"

#include "platform/object/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/collider_pointing.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Platform {

void RegisterUiTypes(Registry& registry) {
    registry.Add<Canvas, CanvasGroup, RectTransform, LinearLayout, Image, Text>();
    registry.Add<Button, Toggle, ToggleGroup, Slider, InputField, Dropdown>();
    registry.Add<EventSystem, InputModule, PhysicsRaycaster>();
}

}  // namespace Platform
