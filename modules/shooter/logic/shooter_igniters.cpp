/*
 * Subscribes to a shooter's events on the first frame and runs the trigger when one is raised. If
 * the target finds no shooter on that frame, nothing is subscribed.
 */
#include "modules/shooter/logic/shooter_igniters.h"

namespace Tessera::Shooter {

void IgniterShooterBase::FirstFrame() {
    if (const Ref<CharacterShooter> source = GetShooter()) ListenTo(*source);
}

void IgniterShooterBase::Callback() {
    // The target is resolved again for each event, and the trigger does not run if it finds no
    // shooter by then.
    if (const Ref<CharacterShooter> source = GetShooter()) ExecuteTrigger(source->Owner());
}

void IgniterShooterBase::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("shooter", shooter);
}

void IgniterOnAim::OnAim(bool started) {
    if (aim == (started ? Aim::OnStartAiming : Aim::OnStopAiming)) Callback();
}

void IgniterOnAim::Describe(Fields& fields) {
    IgniterShooterBase::Describe(fields);
    fields("aim", aim);
}

}  // namespace Tessera::Shooter
