/*
 * Offers what a player can do with a creature: attack, tame, call, halt or mount it. ActionOn
 * finds the part and asks Can before Do, so a Do relies on its own Can having just passed, and the
 * map at the end makes the classes available by name.
 */
#include "craft/player/parts/player_character_ride.h"
#include "craft/world/actions/action_parts.h"
#include "craft/world/creatures/animal_ride.h"
#include "craft/world/creatures/pet.h"

namespace vornly::QuarrowEngine {
namespace {

class ActionAttack : public ActionOn<Destructible> {
  void Do(PlayerCharacter& character, Destructible& target) const override { character.Attack(&target); }
};

class ActionPetTame : public ActionOn<Pet> {
  bool Can(PlayerCharacter&, const Pet& pet) const override { return !pet.HasMaster(); }
  void Do(PlayerCharacter& character, Pet& pet) const override { pet.TamePet(&character); }
};

class ActionPetFollow : public ActionOn<Pet> {
  bool Can(PlayerCharacter& character, const Pet& pet) const override {
    // Together with ActionPetStay this splits the master's choice by IsFollow, so one of the two
    // is offered at a time, and neither to anyone else.
    return pet.GetMaster() == &character && !pet.IsFollow();
  }
  void Do(PlayerCharacter&, Pet& pet) const override { pet.Follow(); }
};

class ActionPetStay : public ActionOn<Pet> {
  bool Can(PlayerCharacter& character, const Pet& pet) const override {
    return pet.GetMaster() == &character && pet.IsFollow();
  }
  void Do(PlayerCharacter&, Pet& pet) const override { pet.StopFollow(); }
};

class ActionRide : public ActionOn<AnimalRide> {
  bool Can(PlayerCharacter& character, const AnimalRide& mount) const override {
    // Do dereferences Riding(), so a character without that part is refused here.
    return !mount.IsDead() && character.Riding();
  }
  void Do(PlayerCharacter& character, AnimalRide& mount) const override {
    character.Riding()->RideAnimal(&mount);
  }
};

}  // namespace

ActionClasses CreatureActionClasses() {
  return {
      {"ActionAttack", MakeAction<ActionAttack>},       {"ActionPetTame", MakeAction<ActionPetTame>},
      {"ActionPetFollow", MakeAction<ActionPetFollow>}, {"ActionPetStay", MakeAction<ActionPetStay>},
      {"ActionRide", MakeAction<ActionRide>},
  };
}

}  // namespace vornly::QuarrowEngine
