/*
 * Checks that switching pets carries over everything the scene needs: components, cameras,
 * controls and voice, and that the choice outlives a restart. The tests drive the PetSwitch scene
 * by taps and then inspect SelectPlayer, whose Players list holds the frog at 0, the lemur at 1
 * and the moose at 3. The last test builds its own small objects to see which of two models
 * FurSetting shows at a given shader level.
 */
#include "app/animals/fur_setting.h"
#include "app/animals/select_player.h"
#include "app/talk/repeat_state_machine.h"
#include "engine/scene/find.h"
#include "plays/play_test.h"

namespace vornly::testing {
namespace {

using namespace app;

using PetSwitchTest = PlayTest;

SelectPlayer& Select() { return *FindInScene<SelectPlayer>(); }

TEST_F(PetSwitchTest, ABareModelBecomesAPetThatTheSceneSwitchesToAndRemembers) {
  // The first run quits before the second launch below, so the moose can only come back from what
  // was stored.
  LaunchAndQuit("PetSwitch", [&] {
    Play("wait 1");
    EXPECT_TRUE(IsActive("Frog"));
    EXPECT_EQ(Select().Camera1->follow_offset, (Vec3{0, 0.8f, 3}));
    EXPECT_EQ(Select().Camera2->follow_offset, (Vec3{0, 1.5f, -4}));

    Play("tap Switch\nwait 0.5\ntap Moose\nwait 0.5");
    EXPECT_FALSE(IsActive("SelectPanel"));
    Object& moose = *Select().Players[3];
    EXPECT_TRUE(moose.active() && !Select().Players[0]->active_self());
    const auto* touch = moose.Get<PlayerAniController>();
    ASSERT_TRUE(touch && moose.Get<RepeatStateMachine>() && moose.Get<PlayerSoundControl>());
    // The new pet must answer the same touches as the first one, and the next checks make sure its
    // references point to its own components and not to the frog's.
    EXPECT_EQ(touch->TouchActions, Select().Players[0]->Get<PlayerAniController>()->TouchActions);
    EXPECT_EQ(touch->repeatSet.get(), moose.Get<RepeatStateMachine>());
    EXPECT_EQ(Select().UISet->PlayerMove.get(), moose.Get<CharacterMoveController>());
    // The camera offset changes with the pet: 0.8 up and 3 away for the frog, 1.6 and 4.5 for the
    // moose.
    EXPECT_EQ(Select().Camera1->follow_offset, (Vec3{0, 1.6f, 4.5f}));
    EXPECT_EQ(Select().Camera1->look_at.get(), &moose);

    const Vec3 start = moose.position();
    Play("tap Walk\nwait 1.5\nkey W 1");
    EXPECT_GT(Distance(moose.position(), start), 0.5f) << "the new pet walks, at the default pace";
  });
  Launch("PetSwitch");
  Wait(0.5f);
  EXPECT_TRUE(IsActive("Moose"));
  EXPECT_FALSE(IsActive("Frog"));
}

TEST_F(PetSwitchTest, EachPetSpeaksInTheChosenVoice) {
  Launch("PetSwitch");
  Play("wait 1\ntap Voice\ntap Robot\ntap MixerPanel/Close\ntap Switch\nwait 0.5\ntap Lemur\nwait 0.5");
  // The voice was chosen while the frog was active, so its mixer group is the one the lemur must
  // take over.
  const MixerGroup* robot = Select().Players[0]->Get<RepeatStateMachine>()->AudioSoucePlay->group;
  EXPECT_EQ(Select().Players[1]->Get<RepeatStateMachine>()->AudioSoucePlay->group, robot);

  Play("tap Voice\ntap Giant\ntap MixerPanel/Close\ntap Switch\nwait 0.5\ntap Moose\nwait 0.5");
  const MixerGroup* giant = Select().Players[1]->Get<RepeatStateMachine>()->AudioSoucePlay->group;
  EXPECT_NE(giant, robot);
  // Goes through the whole list, so pets that are not on show, or were never chosen, must follow
  // the change as well.
  for (const Ref<Object>& pet : Select().Players)
    EXPECT_EQ(pet->Get<RepeatStateMachine>()->AudioSoucePlay->group, giant) << pet->name;
}

TEST_F(PetSwitchTest, ADeviceBelowTheFurLevelShowsThePlainModel) {
  // Makes a pet with both models and answers whether the fur one is active. Exactly one of the two
  // must be, so both showing or both hidden fails here.
  const auto shows_fur = [&] {
    Object& fur = Object::Create("Fur");
    Object& plain = Object::Create("Plain");
    Object::Create("Pet").Add<FurSetting>([&](FurSetting& setting) {
      setting.FurObj = fur;
      setting.StandardObj = plain;
    });
    Wait(0.1f);
    EXPECT_NE(fur.active(), plain.active());
    return fur.active();
  };
  options.game.engine.shader_level = 40;
  LaunchAndQuit("PetSwitch", [&] { EXPECT_FALSE(shows_fur()); });
  // Zero leaves the level to the driver. Between them the two runs place the limit above 40 and no
  // higher than 50.
  options.game.engine.shader_level = 0;
  Launch("PetSwitch");
  EXPECT_TRUE(shows_fur()) << "the software driver reports level 50";
}

}  // namespace
}  // namespace vornly::testing
