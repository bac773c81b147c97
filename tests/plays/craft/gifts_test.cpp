#include "craft/core/the_audio.h"
#include "craft/core/unique_id.h"
#include "craft/player/parts/player_character_attribute.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

class Gifts : public CraftPlayTest {
 protected:
  Gifts() {
    Launch("Meadow");
    Wait(1);
  }

  static void Hold(const char* tool) {
    Worn().EquipItem(EquipSlot::Hand, tool, ItemData::Get(tool)->durability, UniqueID::GenerateUniqueID());
  }
};

// The pond gives a drink, with a gulp, a fish to a rod and water to a jug, and a dig spot gives up what is
// buried to a shovel.
TEST_F(Gifts, ThePondAndTheGroundGiveWhatTheyHold) {
  const Vec3 pond{13, 0, 0.3f};  // just past its north shore
  Approach(pond + Vec3{0, 0, 2.2f}, 0.8f);
  const float thirst = Player().Attributes()->GetAttributeValue(AttributeType::Thirst);
  TapWorld(pond);
  Wait(1);
  TapAction("Drink");
  ASSERT_TRUE(
      Until([&] { return Player().Attributes()->GetAttributeValue(AttributeType::Thirst) > thirst; }, 5));
  const AudioSource* gulp = TheAudio::Get()->GetChannel("player");
  EXPECT_TRUE(gulp && gulp->IsPlaying() && gulp->clip == AudioClip::Load("Sounds/CraftSip")) << "heard";

  Hold("fishing_rod");
  TapWorld(pond);
  Wait(2);
  TapAction("Fish");
  ASSERT_TRUE(Until([] { return Bar().HasItem("fish", 1); }, 30)) << "a catch";

  Bar().AddItem("jug", 1, 0, UniqueID::GenerateUniqueID());
  driver->Drag(drive::ScreenPositionOf(SlotOf("jug")), drive::ScreenPositionOf(pond), 0.5f);
  ASSERT_TRUE(Until([] { return Bar().HasItem("water_jug", 1); }, 10)) << "filled";

  Object* spot = FindObject("DigSpot");
  ASSERT_TRUE(spot);
  const Ref<Object> buried = *spot;
  Hold("shovel");
  Approach(spot->position(), 3);
  const int held = static_cast<int>(Bar().items.size());
  TapWorld(spot->position());
  ASSERT_TRUE(Until([&] { return !buried || !buried->active(); }, 15)) << "dug up";
  Wait(1);
  EXPECT_GT(static_cast<int>(Bar().items.size()) + static_cast<int>(PlayerData::Get().dropped_items.size()),
            held);
}

}  // namespace
}  // namespace vornly::testing
