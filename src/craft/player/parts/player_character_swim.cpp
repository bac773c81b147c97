/*
 * Decides from the ground below whether the player swims. The physics step records if a water
 * layer lies under the collider, and the next frame turns that into a start or a stop. Both go
 * through SetSwimming, which acts only on a change, so they can be called every frame.
 */
#include "craft/player/parts/player_character_swim.h"

#include "craft/core/physics_tool.h"
#include "craft/core/the_audio.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

void PlayerCharacterSwim::OnCreate() {
  PlayerPart::OnCreate();
  if (swim_mesh_offset) swim_mesh_tpos = swim_mesh_offset->local_position();
  if (swim_ongoing_fx)
    swimming_fx = swim_ongoing_fx.Instantiate(&object(), [](Object& fx) { fx.SetActive(false); });
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (HasLayer(water_obstacle_layer, layer)) Physics::SetLayersCollide(object().layer(), layer, false);
  }
}

void PlayerCharacterSwim::OnPhysicsStep() {
  if (!character->IsPlaying()) return;
  const auto below =
      PhysicsTool::DetectGroundLayers(character->GetColliderCenter(), character->GetColliderHeightRadius());
  over_water_ = (below & water_layer) != 0;
}

void PlayerCharacterSwim::OnFrame() {
  if (!character->IsPlaying()) return;
  over_water_ ? StartSwim() : StopSwimming();
  if (swim_mesh_offset) {
    // Covers a share of the remaining way each frame: at 0.02 seconds, 20 * 0.02 = 0.4 of it.
    swim_mesh_offset->SetLocalPosition(
        Lerp(swim_mesh_offset->local_position(), swim_mesh_tpos, 20 * Time::Delta()));
  }
}

void PlayerCharacterSwim::StartSwim() {
  if (is_swimming) return;
  SetSwimming(true);
  SpawnEffect(swim_start_fx, object().position());
  TheAudio::SFX("character", swim_start_audio);
}

void PlayerCharacterSwim::SetSwimming(bool swimming) {
  if (std::exchange(is_swimming, swimming) == swimming) return;
  // Added on entry and taken off on exit: with -1, a height of 0 becomes -1 and then 0 again.
  swim_mesh_tpos.y += swimming ? swim_offset_y : -swim_offset_y;
  SetShown(swimming_fx, swimming);
  character->TriggerAction(0.25f);
}

}  // namespace vornly::QuarrowEngine
