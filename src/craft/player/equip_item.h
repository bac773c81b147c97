#pragma once

#include "craft/core/catalogue/item_data.h"
#include "engine/scene/object.h"

namespace vornly::QuarrowEngine {

class PlayerCharacter;

/// A place on the player's body where equipment is held.
class EquipAttach : public Component {
 public:
  EquipSlot slot = EquipSlot::None;
  EquipSide side = EquipSide::Default;
  float scale = 1;

  PlayerCharacter* GetCharacter() const;
};

/// The model of an equipped item. It keeps to its place on the body, and goes when that does.
class EquipItem : public Component {
 public:
  std::string attack_melee_anim = "Attack";
  std::string attack_ranged_anim = "Shoot";
  bool override_timing = false;
  float attack_windup = 0.7f;
  float attack_windout = 0.4f;
  Ref<Object> child_left, child_right;  // for a pair, one on each side

  const ItemData* data = nullptr;
  Ref<EquipAttach> target, target_left, target_right;

  PlayerCharacter* GetCharacter() const { return target ? target->GetCharacter() : nullptr; }

 private:
  void OnStart() override { start_scale = object().local_scale(); }
  void OnLateFrame() override;
  void Hold(Object* held, const EquipAttach* place) const;

  Vec3 start_scale = kOne;
};

}  // namespace vornly::QuarrowEngine
