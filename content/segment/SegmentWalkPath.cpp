/*
 * Wires the camera and the score view to the game state once at the start, then checks on each
 * update which segment the resting cube stands on. A segment that accepts being filled goes first
 * to the game state, then to the player's controller.
 */
#include "content/segment/SegmentWalkPath.h"

#include "engine/core/Transform.h"
#include "game/gameplay/segment/CubeController.h"
#include "game/gameplay/segment/PlayerController.h"

namespace Content::SegmentWalk {

using GameLogic::LevelLogic::LevelCells::GrassLevelCell;

void SegmentWalkPath::OnStart() {
  if (!state) return;
  // Done only here, so the player must already exist; OnUpdate asks for it afresh each time.
  if (Engine::GameObject* player = state->Player())
    if (auto* cube = player->GetComponent<PlayerScripts::CubeController>()) cube->camera = cameraRig;
  Engine::Ref<UserInterface::TextScoreUiView> view = scoreView;
  state->OnScoreUpdatedEvent.Add([view](Engine::Object* sender) {
    if (view) view->PlayerController_OnStopMovementEvent(sender);
  });
}

void SegmentWalkPath::OnUpdate() {
  Engine::GameObject* player = state ? state->Player() : nullptr;
  if (!player) return;
  auto* cube = player->GetComponent<PlayerScripts::CubeController>();
  if (cube && cube->IsMoving()) return;  // only a landed cube mows
  GrassLevelCell* segment = SegmentUnder(player->transform().position());
  // A resting cube gets here on every update, so TryFill's answer decides whether anything is
  // reported.
  if (!segment || !segment->TryFill()) return;
  state->PathSegment_PassedEventHandle(segment);
  if (auto* controller = player->GetComponent<PlayerScripts::PlayerController>())
    controller->GrassLevelSegment_OnSegmentPassedEvent(segment);
}

GrassLevelCell* SegmentWalkPath::SegmentUnder(Engine::Vector3 position) const {
  for (const auto& segment : segments) {
    if (!segment) continue;
    // Height is ignored. Offsets of 0.3 in x and z give 0.18, within the limit of 0.25.
    Engine::Vector3 d = segment->Position() - position;
    if (d.x * d.x + d.z * d.z <= LandingRadius * LandingRadius) return segment.Get();
  }
  return nullptr;
}

}  // namespace Content::SegmentWalk
