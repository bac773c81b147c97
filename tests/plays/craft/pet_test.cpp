#include "craft/world/creatures/pet.h"

#include <fstream>

#include "engine/scene/find.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

// Tamed by a tap on its menu, the dog follows through the gate and is found beside its master in the Wilds.
/// The pets of that uid in the scene.
std::vector<Ref<Pet>> PetsOf(const std::string& uid) {
  std::vector<Ref<Pet>> pets = FindAllInScene<Pet>();
  std::erase_if(pets, [&](const Ref<Pet>& pet) { return pet->GetUID() != uid; });
  return pets;
}

// Tamed by a tap on its menu, the dog follows through the gate, is found beside its master in the Wilds, and
// is still theirs, once, after a save and a new process.
TEST_F(CraftPlayTest, TameTheDogAndItFollowsToTheWilds) {
  LaunchAndQuit("Meadow", [&] {
    Wait(1);
    Pet* dog = FindInScene<Pet>();
    ASSERT_TRUE(dog);
    Approach(dog->object().position(), 5);
    TapWorld(FindInScene<Pet>()->object().position() + kUp * 0.4f);
    Play("wait 1\ntap Action1\nwait 1");
    ASSERT_TRUE(dog->HasMaster());
    EXPECT_EQ(dog->GetMaster(), &Player());
    EXPECT_TRUE(dog->IsFollow());
    const std::string uid = dog->GetUID();
    std::ofstream(data_folder.path() / "dog") << uid;

    Approach({0, 0, 22}, 2);
    Play("key W 3");  // through the gate
    ASSERT_TRUE(Until([] { return Scenes::ActiveName() == "Wilds"; }, 20));
    Wait(2);
    const auto there = PetsOf(uid);
    ASSERT_EQ(there.size(), 1) << "it came along";
    EXPECT_EQ(there[0]->GetMaster(), &Player());
    EXPECT_LT(Distance(there[0]->object().position(), Player().GetPosition()), 4);
    Play("tap Pause\nwait 0.5\ntap Save\nwait 0.5");
  });

  Launch("Wilds");
  Wait(2);
  std::string uid;
  std::ifstream(data_folder.path() / "dog") >> uid;
  const auto there = PetsOf(uid);
  ASSERT_EQ(there.size(), 1);
  EXPECT_EQ(there[0]->GetMaster(), &Player());
  EXPECT_LT(Distance(there[0]->object().position(), Player().GetPosition()), 4);
}

}  // namespace
}  // namespace vornly::testing
