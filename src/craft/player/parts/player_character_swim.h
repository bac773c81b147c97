/*
 * Declares the swimming part, whose speed replaces the walking speed while it is active and whose
 * mesh offset is optional.
 */
#pragma once

#include "craft/core/layers.h"
#include "craft/player/parts/player_part.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace vornly::QuarrowEngine {

/// Over water the player swims: slower, and with the body lowered into it.
class PlayerCharacterSwim : public PlayerPart {
 public:
  float swim_speed = 1;
  LayerMask water_layer = MaskOf(kWaterLayer);
  LayerMask water_obstacle_layer = MaskOf(kWaterBlockerLayer);
  Ref<Object> swim_mesh_offset;
  // Added to the mesh's local height while swimming, so a negative value lowers it.
  float swim_offset_y = -1;
  Template swim_start_fx, swim_ongoing_fx;
  Asset<AudioClip> swim_start_audio;

  void StartSwim();
  void StopSwimming() { SetSwimming(false); }
  bool IsSwimming() const { return is_swimming; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void SetSwimming(bool swimming);

  Ref<Object> swimming_fx;
  // Where the mesh is heading in local space; the frame update eases towards it.
  Vec3 swim_mesh_tpos{};
  // The second flag is written in the physics step and read in the frame update.
  bool is_swimming = false, over_water_ = false;
};

}  // namespace vornly::QuarrowEngine
