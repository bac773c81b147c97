/*
 * Plays a crop's whole cycle in one test: a carrot is sown, watered, grown while the player sleeps
 * in a tent, and harvested. Items are put straight into the bar, then placed, used and picked
 * through the game's own touches. The steps form a chain, each relying on the one before it.
 */
#include "craft/core/unique_id.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/plant.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

class Farm : public CraftPlayTest {
 protected:
  void Give(const char* id) {
    Bar().AddItem(id, 1, ItemData::Get(id)->durability, UniqueID::GenerateUniqueID());
  }

  // The callback looks the new object up in the world and returns null until it stands. It is
  // asked once more after the placing, so the result is null if nothing was placed, and the caller
  // has to check it.
  template <class Placed>
  Placed* Place(const char* id, const std::function<Placed*()>& placed) {
    PlaceFromMenu(id, [&] { return placed() != nullptr; });
    return placed();
  }
};

TEST_F(Farm, SowWaterSleepAndHarvest) {
  Launch("Meadow");
  Wait(1);
  Give("carrot_seed");
  Give("tent_pack");
  Worn().EquipItem(EquipSlot::Hand, "watering_can", 10, UniqueID::GenerateUniqueID());

  const Ref<Plant> carrot = Place<Plant>("carrot_seed", [] {
    const Plant* plant = Plant::GetNearest(Player().GetPosition(), 6);
    return plant && plant->data->id == "carrot_plant" ? const_cast<Plant*>(plant) : nullptr;
  });
  ASSERT_TRUE(carrot);
  EXPECT_FALSE(Bar().HasItem("carrot_seed", 1));
  EXPECT_FALSE(carrot->IsFullyGrown());

  TapWorld(carrot->object().position());
  ASSERT_TRUE(Until([&] { return carrot->HasWater(); }, 10)) << "watered";
  // The can was equipped with a durability of 10, so one use is enough to bring it below that.
  EXPECT_LT(Worn().GetEquippedItem(EquipSlot::Hand)->durability, 10);

  const Ref<Construction> tent = Place<Construction>("tent_pack", [] {
    const Construction* built = Construction::GetNearest(Player().GetPosition(), 6);
    return built && built->data->id == "tent" ? const_cast<Construction*>(built) : nullptr;
  });
  ASSERT_TRUE(tent);
  Wait(1.5f);
  TapWorld(tent->object().position() + kUp);
  Play("wait 1\ntap Action1");
  ASSERT_TRUE(Until([] { return Player().IsSleeping(); }, 5));
  const float hour = PlayerData::Get().day_time;
  // Each stage is an object of its own, with the same id.
  const std::string uid = carrot->GetUID();
  // Searches by id at every call, because the plant held in carrot may have given way to a later
  // stage.
  const auto grown = [&] {
    const Plant* plant = Plant::GetByUID(uid);
    return plant && plant->IsFullyGrown() && plant->HasFruit() ? plant : nullptr;
  };
  ASSERT_TRUE(Until([&] { return grown(); }, 300)) << "it grows in the night";
  EXPECT_GT(PlayerData::Get().day_time, hour + 4);
  TapWorld(grown()->object().position());
  ASSERT_TRUE(Until([] { return !Player().IsSleeping(); }, 5)) << "a tap wakes the player";
  ASSERT_TRUE(Until([] { return Bar().HasItem("carrot", 1); }, 10)) << "harvested";
}

}  // namespace
}  // namespace vornly::testing
