#pragma once

#include "craft/world/creatures/character.h"
#include "craft/world/objects/destructible.h"
#include "engine/anim/animator.h"

namespace vornly::QuarrowEngine {

/// What the behaviours of creatures share: the `Character` that they command, and the first animator below.
class CreatureBrain : public SelectablePart {
 public:
  Character* GetCharacter() const { return character_; }
  bool IsDead() const { return character_->IsDead(); }
  bool IsMoving() const { return character_->IsMoving(); }

 protected:
  void OnCreate() override;

  void FaceAnywhere();
  /// These two do nothing without an animator.
  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  /// It is another team's, and can attack.
  bool IsDanger(const Selectable& other) const;

  Ref<Character> character_;
  Ref<Destructible> destruct_;
  Ref<Animator> animator_;
  Vec3 start_pos_ = kZero;
};

}  // namespace vornly::QuarrowEngine
