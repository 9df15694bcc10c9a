/*
 * Passes a component's requests on to its owning object and that object's world. The owner is null
 * until the component is attached, so functions that reach through it must not be called from a
 * component's constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }

const std::string& Component::GetName() const { return owner->GetName(); }

void Component::SetName(std::string value) { owner->SetName(std::move(value)); }

void Component::SetEnabled(bool value) {
  if (isEnabled == value) return;
  isEnabled = value;
  owner->world().Refresh(this);
}

bool Component::IsActiveAndEnabled() const { return isEnabled && owner->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // A refused start returns an empty handle, which StopRoutine accepts and ignores.
  if (!IsActiveAndEnabled()) {
    Log::Warning("Routine not started: {} is inactive or disabled", Describe(this));
    return {};
  }
  return owner->world().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle) owner->world().Routines().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { owner->world().Routines().StopAll(this); }

}  // namespace Engine
