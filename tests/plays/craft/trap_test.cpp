#include "craft/world/devices/trap.h"

#include "craft/core/the_audio.h"
#include "craft/world/creatures/character.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/destructible.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

// A snare snaps, with a sound, on the deer that walks into it, holds nothing more until its menu sets it
// again, and never catches the tame.
TEST_F(CraftPlayTest, ASnareSnapsOnWhatWalksInAndIsSetAgainFromItsMenu) {
  Launch("Meadow");
  Wait(1);
  const Vec3 site = Player().GetPosition() + Vec3{3, 0, 0};
  Trap& snare = *Construction::Create(ConstructionData::Get("trap"), site)->object().Get<Trap>();
  Wait(2.5f);  // it bites nothing while it is new

  const Ref<Character> dog = Character::Create(CharacterData::Get("dog"), site + Vec3{0, 0, 0.3f});
  Wait(0.5f);
  EXPECT_TRUE(snare.IsActive()) << "a friend walks over it";
  dog->object().Destroy();

  const Ref<Character> deer = Character::Create(CharacterData::Get("deer"), site + Vec3{0, 0, -2});
  Wait(0.5f);
  deer->DirectMoveTo(site + Vec3{0, 0, 2});
  ASSERT_TRUE(Until([&] { return !snare.IsActive(); }, 5)) << "snapped";
  const AudioSource* snap = TheAudio::Get()->GetChannel("trap");
  EXPECT_TRUE(snap && snap->IsPlaying()) << "heard";
  EXPECT_LT(deer->GetDestructible()->hp, deer->GetDestructible()->GetMaxHP());

  TapWorld(snare.object().position());
  Wait(1);
  TapAction("Set");
  ASSERT_TRUE(Until([&] { return snare.IsActive(); }, 10)) << "set again";
}

}  // namespace
}  // namespace vornly::testing
