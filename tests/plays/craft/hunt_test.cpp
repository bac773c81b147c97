/*
 * Hunts one wolf with a spear and another with a bow, and checks that each kill is counted and
 * that the spear wears or arrows are spent. Kill drives both fights but equips nothing, so Hold
 * has to come first.
 */
#include "craft/core/unique_id.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/world/creatures/character.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

class Hunt : public CraftPlayTest {
 protected:
  // Returns null when no living wolf is found.
  static Character* NearestWolf() {
    Character* best = nullptr;
    for (Character& beast : Character::GetAll()) {
      if (beast.data && beast.data->id == "wolf" && !beast.IsDead() &&
          (!best || Distance(beast.GetPosition(), Player().GetPosition()) <
                        Distance(best->GetPosition(), Player().GetPosition())))
        best = &beast;
    }
    return best;
  }

  /// Taps the wolf until it lies dead, with the player kept alive.
  void Kill(Character& wolf) {
    // Held as a Ref, so the loop ends if the body is removed from the world.
    const Ref<Character> prey = wolf;
    const int kills = Player().Data().GetKillCount("wolf");
    for (int tries = 0; tries < 20 && prey && !prey->IsDead(); ++tries) {
      Player().Attributes()->SetAttribute(AttributeType::Health, 100);
      // Walks closer only beyond 4.5 and then asks for 3.5, so a wolf at 4 is struck without
      // another approach.
      if (Distance(prey->GetPosition(), Player().GetPosition()) > 4.5f) Approach(prey->GetPosition(), 3.5f);
      TapWorld(prey->GetPosition() + kUp * 0.4f);
      Wait(2);
    }
    // Also catches a wolf that outlives all twenty tries, as the count then stays where it was.
    EXPECT_EQ(Player().Data().GetKillCount("wolf"), kills + 1);
  }

  void Hold(const char* weapon) {
    Worn().EquipItem(EquipSlot::Hand, weapon, ItemData::Get(weapon)->durability,
                     UniqueID::GenerateUniqueID());
  }
};

TEST_F(Hunt, KillAWolfBySpearAndAnotherByBow) {
  Launch("Meadow");
  Wait(1);
  Hold("spear");
  Character* wolf = NearestWolf();
  ASSERT_TRUE(wolf);
  Approach(wolf->GetPosition(), 4);
  Kill(*wolf);
  EXPECT_LT(Worn().GetEquippedItem(EquipSlot::Hand)->durability, ItemData::Get("spear")->durability);

  Hold("bow");
  Bar().AddItem("arrow", 10, 0, UniqueID::GenerateUniqueID());
  Character& second = *Character::Create(CharacterData::Get("wolf"), Player().GetPosition() + Vec3{6, 0, 0});
  Wait(0.5f);
  Kill(second);
  EXPECT_LT(Bar().CountItem("arrow"), 10);
}

}  // namespace
}  // namespace vornly::testing
