#include "core/saveload/remember.h"

#include "core/saveload/save_load_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/transform.h"

namespace Tessera::Core {

void RememberBase::FirstFrame() {
    if (exitingApplication) return;
    joinedSavedGames = true;
    SaveLoadManager::Instance()->Initialize(*this);
}

void RememberBase::Destroyed() {
    if (exitingApplication) return;
    isDestroyed = true;
    // Its scene closed before it was restored, so all it has to hand over is how it was authored.
    if (!joinedSavedGames && IsLeavingWithScene()) return;
    SaveLoadManager::Instance()->OnDestroyIGameSave(*this);
}

void RememberTransform::Memory::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
}

SaveData RememberTransform::GetSaveData() {
    const Transform& transform = GetTransform();
    Log::Info("Saving data: " + ToText(transform.LocalScale()));
    return Memory{transform.Position(), transform.Rotation(), transform.LocalScale()};
}

void RememberTransform::OnLoad(const SaveData& data) {
    const Memory* memory = data.If<Memory>();
    if (!memory || isDestroyed) return;
    Log::Info("On Load Memory Transform: " + ToText(memory->scale));
    Transform& transform = GetTransform();
    if (rememberPosition) transform.SetPosition(memory->position);
    if (rememberRotation) transform.SetRotation(memory->rotation);
    if (rememberScale) transform.SetLocalScale(memory->scale);
}

void RememberTransform::Describe(Fields& fields) {
    RememberBase::Describe(fields);
    fields("rememberPosition", rememberPosition);
    fields("rememberRotation", rememberRotation);
    fields("rememberScale", rememberScale);
}

SaveData RememberActive::GetSaveData() {
    // A list may well destroy an object and save in one frame, before the destruction has been carried out.
    return Memory{Lifecycle::Current().IsDoomed(Owner()) ? State::Destroyed : state};
}

void RememberActive::OnLoad(const SaveData& data) {
    const Memory* memory = data.If<Memory>();
    if (!memory || isDestroyed) return;
    switch (memory->state) {
        case State::Active: return Owner().SetActive(true);
        case State::Inactive: return Owner().SetActive(false);
        case State::Destroyed: return Destroy(Owner());
    }
}

void RememberActive::Created() {
    RememberBase::Created();
    defaultState = Owner().IsActiveSelf();
}

void RememberActive::Destroyed() {
    // Going with the scene is not being destroyed in play: the object has to be there on the next visit.
    if (!IsLeavingWithScene()) state = State::Destroyed;
    RememberBase::Destroyed();
}

void RememberActive::NoteActivity() { state = Owner().IsActiveSelf() ? State::Active : State::Inactive; }

}  // namespace Tessera::Core
