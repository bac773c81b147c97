/*
 * Sets up what the creature behaviours share and decides whom they count as a danger. A derived
 * class has to call this OnCreate before it uses the character, the destructible or the start
 * position.
 */
#include "craft/world/creatures/creature_brain.h"

namespace vornly::QuarrowEngine {

void CreatureBrain::OnCreate() {
  SelectablePart::OnCreate();
  // The Destructible goes first, since Character::OnCreate looks for one to hook up damage and
  // death.
  destruct_ = object().GetOrAdd<Destructible>();
  character_ = object().GetOrAdd<Character>();
  animator_ = object().GetInChildren<Animator>();
  start_pos_ = GetPosition();
}

void CreatureBrain::FaceAnywhere() { object().SetRotation(LookRotation(RandomHeading())); }

void CreatureBrain::SetTrigger(std::string_view name) {
  if (animator_) animator_->SetTrigger(name);
}

void CreatureBrain::SetBool(std::string_view name, bool value) {
  if (animator_) animator_->SetBool(name, value);
}

bool CreatureBrain::IsDanger(const Selectable& other) const {
  const Character* creature = other.GetCharacter();
  return creature && creature->attack_enabled && creature->IsBuilt() && other.GetDestructible() &&
         other.GetDestructible()->team_group != destruct_->team_group;
}

}  // namespace vornly::QuarrowEngine
