/*
 * Plays the pet scene in its walking mode through keys, sticks and taps, and checks how the pet,
 * the camera, the pond, the wandering animals and the trolley respond. GoWalking brings the game
 * into that mode; a test then steers by keys with SteerTo or Hold, or places the pet itself and
 * runs it at something. The scene, the walker and the pet are looked up anew on each call, so the
 * helpers still work after a change of scene. Two tests need no play at all and call
 * WaterSurface's functions directly with numbers.
 */
#include "app/shell/audio_manager.h"
#include "app/shell/ui_main_scene.h"
#include "app/talk/repeat_state_machine.h"
#include "app/walk/animals_ai.h"
#include "app/walk/character_move_controller.h"
#include "app/walk/creature_kit.h"
#include "app/walk/foot_step_trigger.h"
#include "app/walk/mining_trolley.h"
#include "app/walk/water_surface.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/input/feed.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/flare_layer.h"
#include "engine/render/light.h"
#include "engine/render/see_through.h"
#include "engine/scene/find.h"
#include "plays/pet/speech.h"
#include "plays/play_test.h"
#include "support/sound_analysis.h"

namespace vornly::testing {
namespace {

using namespace app;

class WalkTest : public PlayTest {
 protected:
  void SetUp() override {
    Launch("MainScene");
    Wait(2);
  }

  static UIMainScene& Scene() { return *FindInScene<UIMainScene>(); }
  static CharacterMoveController& Walker() { return *FindInScene<CharacterMoveController>(Search::All); }
  static Object& Pet() { return Walker().object(); }

  // Returns once the mode has changed and the camera has had a second and a half to swing behind
  // the pet, the same time that the first test gives it. Callers can then measure positions and
  // distances from a settled view.
  void GoWalking() {
    Tap("Walk");
    ASSERT_TRUE(Until([] { return Scene().CurrentState == PlayerState::Walking; }, 2));
    Wait(1.5f);
  }

  /// Stands the pet a few steps from a place, facing it.
  static void StandBefore(Vec3 place, float distance) {
    const Vec3 toward = Normalized(Flattened(place - Pet().position()));
    Pet().SetPosition(place - toward * distance + kUp * 0.2f).SetRotation(LookRotation(toward));
  }

  /// The prop of the setting that stands nearest a place.
  static Object& PropNear(Vec2 place) {
    Object* nearest = nullptr;
    for (Object* prop : FindObject("Meadow")->children()) {
      const Vec3 at = prop->position();
      if (!nearest || Distance(Vec2(at.x, at.z), place) <
                          Distance(Vec2(nearest->position().x, nearest->position().z), place))
        nearest = prop;
    }
    return *nearest;
  }

  /// Holds a key down for some frames, and tells what happens after each.
  void Hold(
      Key key, int frames, const std::function<void()>& after_each = [] {}) {
    for (int frame = 0; frame < frames; ++frame) {
      Input::Feed(key, true);
      Wait(1 / 45.f);
      after_each();
    }
    Input::Feed(key, false);
  }

  /// Steers by the keys as a player would, turning toward the place and then running at it, until the pet is
  /// within reach. The place may move.
  bool SteerTo(const std::function<Vec3()>& place, float reach, float seconds = 30) {
    for (float spent = 0; spent < seconds; spent += 0.2f) {
      const Vec3 to = Flattened(place() - Pet().position());
      if (Length(to) < reach) return true;
      const float turn = SignedAngle(Flattened(Pet().forward()), to, kUp);
      Play(std::abs(turn) > 15 ? fmt::format("key {} 0.1", turn > 0 ? "D" : "A") : "key W 0.2");
    }
    return false;
  }
};

TEST_F(WalkTest, TheModeChangesAtFullCoverAndTheCameraSwingsBehindThePet) {
  Tap("Walk");
  // The tap does not switch the mode at once: after 0.3 seconds the pet still talks, and by 0.7 it
  // walks. The walker is enabled together with the mode, not before it.
  Wait(0.3f);
  EXPECT_EQ(Scene().CurrentState, PlayerState::Talking);
  EXPECT_FALSE(Walker().enabled());
  Wait(0.4f);
  EXPECT_EQ(Scene().CurrentState, PlayerState::Walking);
  EXPECT_TRUE(Walker().enabled());
  EXPECT_EQ(Walker().object().Get<RepeatStateMachine>()->currentState(), RepeatStates::Stop);
  Wait(1.5f);
  const Vec3 camera = Camera::Main()->object().position();
  // The dot product measures along the pet's own forward direction, so below -4 means more than
  // four units behind it, whichever way it faces.
  EXPECT_LT(Dot(camera - Pet().position(), Pet().forward()), -4) << "behind it";
}

TEST_F(WalkTest, TheStickAndTheKeysWalkRunTurnAndJumpWithFootsteps) {
  GoWalking();
  const Vec3 start = Pet().position();
  Play("key W 2");
  const float run = Distance(Flattened(Pet().position()), Flattened(start));
  EXPECT_NEAR(run, Walker().runSpeed * 2, 1.5f);
  // The sound itself is not recorded here; a pitch moved away from 1 is the trace that a played
  // step leaves on its source.
  EXPECT_NE(Walker().StepTriggers[0]->Source->pitch, 1) << "a step was played";

  const Vec3 before_stick = Pet().position();
  const Vec2 stick = drive::ScreenPositionOf("Stick");
  driver->Drag(stick, stick + Vec2{0, 100}, 1);
  // The stick is dragged for one second, so this asks for at least 60 percent of a full second's
  // run, which leaves room for the time the stick takes to be pushed out.
  EXPECT_GT(Distance(Pet().position(), before_stick), Walker().runSpeed * 0.6f);

  const Vec3 facing = Pet().forward();
  Play("key D 0.5");
  // A dot product of 0.8 is an angle of about 37 degrees, so half a second on the key has to turn
  // the pet further than that.
  EXPECT_LT(Dot(Pet().forward(), facing), 0.8f) << "turned";

  Wait(0.5f);
  // Measured after a pause, so that the height is that of a pet standing still. The jump is then
  // sampled 0.3 seconds after the key goes down, while the pet is still in the air.
  const float ground = Pet().position().y;
  Play("key Space 0.1\nwait 0.2");
  EXPECT_GT(Pet().position().y, ground + 0.5f);
  EXPECT_TRUE(Pet().Get<Animator>()->IsTagged("Air"));
  Wait(1.5f);
  EXPECT_NEAR(Pet().position().y, ground, 0.2f);
  EXPECT_FALSE(Pet().Get<Animator>()->GetBool("Jump")) << "landed";
}

TEST_F(WalkTest, EachPetSceneLeadsToTheOtherAndAGameReturnsToTheOneThatWasLeft) {
  // There is nothing to expect here, since a step of the script that cannot be done throws and
  // fails the test. The puzzle is entered from MainScene2 so that Back has to remember the scene
  // that was left, and cannot pass by leading to MainScene every time.
  Play("tap Forest\nuntil scene MainScene2\nwait 1\ntap Puzzle\nuntil scene PuzzleMenu\nwait 0.5");
  Play("tap Back\nuntil scene MainScene2\nwait 1\ntap Meadow\nuntil scene MainScene");
}

TEST_F(WalkTest, AGamepadsStickSetsThePaceAndTheAnimatorsSpeed) {
  GoWalking();
  struct Case {
    float h, v;
    float speed;  // as a share of the scene's run
    float animated;
  };
  const float walk = Walker().walkSpeed / Walker().runSpeed;
  // Half a push gives the walking pace and 0.95 the full run. Pulling back by half keeps the
  // walking pace but plays the animation at 0.2, and a sideways push of 0.05 is too small to move
  // the pet at all.
  for (const auto& [h, v, speed, animated] :
       {Case{0, 0.5f, walk, 1}, Case{0, 0.95f, 1, 2}, Case{0, -0.5f, walk, 0.2f}, Case{0.05f, 0, 0, 0}}) {
    const Vec3 start = Pet().position(), facing = Pet().forward();
    Input::Feed(GamepadAxis::LeftX, h);
    Input::Feed(GamepadAxis::LeftY, v);
    Wait(1);
    EXPECT_FLOAT_EQ(Walker().speed, speed * Walker().runSpeed) << h << " " << v;
    EXPECT_NEAR(Pet().Get<Animator>()->GetFloat("Speed"), animated, 0.02f) << h << " " << v;
    // The facing is taken before the push, so the sign tells whether the pet moved against it. In
    // the case that stands still neither side is true, and the two still agree.
    EXPECT_EQ(Dot(Pet().position() - start, facing) < 0, v < 0) << "backwards only when pulled back";
    // The axes are fed once and hold their values through the second's wait, so they have to be
    // put back to zero and the pet given time to stop before the next case notes its start.
    Input::Feed(GamepadAxis::LeftX, 0);
    Input::Feed(GamepadAxis::LeftY, 0);
    Wait(0.5f);
  }
}

TEST_F(WalkTest, ThePetCannotLeaveTheWorld) {
  GoWalking();
  Pet().SetRotation(LookRotation({0.3f, 0, 1}));
  Play("key W 12");
  // The distance is taken from the world's origin on the ground plane. Twelve seconds of running
  // is meant to reach the border, and the height check below catches a pet that falls off the
  // ground there.
  EXPECT_LT(Length(Flattened(Pet().position())), 31.f);
  EXPECT_GT(Pet().position().y, -1.f);
}

TEST_F(WalkTest, AFriendATrolleyRideAndBackToTalking) {
  GoWalking();
  // The first friends out are the cat and the bear; the cat stands by the path to the pond.
  ASSERT_TRUE(IsActive("Cat_1"));
  Play("key D 0.2\nkey W 2");
  ASSERT_TRUE(IsActive("FriendPanel"));
  Play("tap FriendPanel/Close\nwait 0.5");
  EXPECT_FALSE(IsActive("FriendPanel"));

  auto& trolley = *FindInScene<MiningTrolley>();
  const Object& cart = *trolley.object().parent();
  // The goal lies 2.2 units to the cart's right, and a reach of 1.2 around it lets the pet stop
  // between 1 and 3.4 units from the cart. The place is worked out again at each step from the
  // cart's present position and direction.
  ASSERT_TRUE(SteerTo([&] { return cart.position() + cart.right() * 2.2f; }, 1.2f)) << "to the trolley";
  ASSERT_TRUE(Until([] { return IsActive("GetOn"); }, 0.5f));
  Tap("GetOn");
  EXPECT_TRUE(trolley.IsOn);
  // The pet becomes a child of the trolley, which is why it moves more than three units below with
  // no key held. Getting off has to clear the parent again, or the pet would go on being carried.
  EXPECT_EQ(Pet().parent(), &trolley.object());
  const Vec3 aboard = Pet().position();
  Wait(2);
  EXPECT_GT(Distance(Pet().position(), aboard), 3) << "it rides along";
  Tap("GetOff");
  EXPECT_EQ(Pet().parent(), nullptr);
  EXPECT_TRUE(Walker().enabled());

  Tap("Talk");
  ASSERT_TRUE(Until([] { return Scene().CurrentState == PlayerState::Talking; }, 2));
  EXPECT_FALSE(Walker().enabled());
  EXPECT_FALSE(IsActive("FriendPanel") || IsActive("MovePanel"));
  const auto state = [] { return Pet().Get<RepeatStateMachine>()->currentState(); };
  // Speech is played into the room only after the machine is back in Idle; the later wait for
  // Speak then shows an answer to that speech and not something left over from the walk.
  ASSERT_TRUE(Until([&] { return state() == RepeatStates::Idle; }, 20)) << "it listens again";
  Wait(3.5f);
  Microphone::PlayInRoom(Speech(data_folder.path()));
  EXPECT_TRUE(Until([&] { return state() == RepeatStates::Speak; }, 20)) << "and says it back";
}

TEST_F(WalkTest, IntoThePondWithASplashAndRipplesAndOut) {
  GoWalking();
  auto& pond = *Ref(FindInScene<WaterSurface>(Search::All));
  const Vec3 middle = pond.object().position();
  ASSERT_TRUE(SteerTo([&] { return middle; }, 6.5f)) << "to the pond's edge";
  Play("key W 0.9\nwait 0.3");
  // Counts the children of the pool at the moment of each call, so the same lambda serves for the
  // splash and then for the ripples.
  const auto effects = [] { return FindObject("EffectPool")->children().size(); };
  EXPECT_GE(effects(), 1u) << "a splash";
  Play("key W 0.8\nwait 1");
  EXPECT_GE(effects(), 2u) << "ripples while wading";
  EXPECT_LT(pond.screenWaterY, 0.5f) << "the camera stays above";

  Camera& eye = *Camera::Main();
  // The camera's own mover is turned off so that the eye stays where the test puts it: first 0.8
  // units below the pond's surface object, later three units up, which is 2.2 above it.
  eye.object().Get<MixingCamera>()->SetEnabled(false);
  eye.object().SetPosition(pond.object().position() - kUp * 0.8f).SetRotation(LookRotation(kForward));
  Wait(0.2f);
  EXPECT_GT(pond.screenWaterY, 0.5f);
  EXPECT_TRUE(pond.Underwater->IsPlaying());
  EXPECT_EQ(eye.clear, Camera::Clear::Color);
  EXPECT_NEAR(Environment::Current().fog_density, pond.UnderwaterDensity, 1e-4f);
  // The sun shines straight down through the waves, and its flare is gone.
  Light& sun = *Light::Sun();
  EXPECT_NEAR(sun.object().forward().y, -1, 1e-4f);
  EXPECT_TRUE(std::ranges::count(pond.LightCookie, sun.pattern) == 1) << "a frame of the light below";
  // Kept as a handle of its own, because the sun's pattern is expected to be replaced by another
  // frame within the next tenth of a second.
  const Asset<Texture> first = sun.pattern;
  Wait(0.1f);
  EXPECT_NE(sun.pattern, first) << "the light moves";
  EXPECT_FALSE(eye.object().Get<FlareLayer>()->enabled());

  eye.object().Move(kUp * 3.f);
  Wait(0.2f);
  EXPECT_FALSE(pond.Underwater->IsPlaying()) << "up again";
  EXPECT_EQ(eye.clear, Camera::Clear::Sky);
  EXPECT_FALSE(sun.pattern);
  EXPECT_TRUE(eye.object().Get<FlareLayer>()->enabled());
  EXPECT_GT(sun.object().forward().y, -0.99f) << "the sky has the sun again";
}

TEST_F(WalkTest, UnderWaterTheFogTakesTheWatersColours) {
  const Color air = Color::Hex(0xD9EFF7), surface = Color::Hex(0x5EB6E4), deep = Color::Hex(0x1F6A8C);
  EXPECT_EQ(WaterSurface::FogAt(0, air, surface, deep), Color::Hex(0xD9EFF7));
  // At the top edge: the surface's colour, a sixteenth of the way to the deep one, in whole bytes.
  const Color at_top = WaterSurface::FogAt(1, air, surface, deep);
  // Red goes from 94 toward 31: 94 - 63 / 16 is 90.06, cut to 90. Blue goes from 228 toward 140:
  // 228 - 88 / 16 is 222.5, cut to 222. Rounding to the nearest byte would give 223 for the blue
  // and fail.
  EXPECT_NEAR(at_top.r * 255, std::trunc(0x5E + (0x1F - 0x5E) / 16.f), 1e-3f);
  EXPECT_NEAR(at_top.b * 255, std::trunc(0xE4 + (0x8C - 0xE4) / 16.f), 1e-3f);
  EXPECT_EQ(WaterSurface::FogAt(16, air, surface, deep), Color::Hex(0x1F6A8C)) << "all under";

  EXPECT_EQ(WaterSurface::LodOf(WaterLevel::High), 501);
  EXPECT_EQ(WaterSurface::LodOf(WaterLevel::Medium), 301);
  EXPECT_EQ(WaterSurface::LodOf(WaterLevel::Low), 201);
  // 0.99 of sixteen frames is 15.84, cut down to the last frame, 15. Just past 1 the count starts
  // over at 0, and a water without frames gets 0 too instead of a division by zero.
  EXPECT_EQ(WaterSurface::CookieFrame(0.99f, 16), 15);
  EXPECT_EQ(WaterSurface::CookieFrame(1.01f, 16), 0);
  EXPECT_EQ(WaterSurface::CookieFrame(1.01f, 0), 0);
}

TEST_F(WalkTest, TheWaterLineOnScreenDecidesWhenTheViewIsUnderWater) {
  struct Case {
    float low, high, water, expected;
  };
  // The answer is how far the water stands between the low and the high edge: 0.5 between 0 and 1
  // gives 0.5. With edges 0 and 0.01 it would be 100, but 16 is the most, the value at which FogAt
  // is fully deep. Edges that coincide below the water give 16 as well.
  for (const auto& [low, high, water, expected] : {Case{0, 1, 0, 0}, Case{0, 1, 1, 1}, Case{0, 1, 0.5f, 0.5f},
                                                   Case{0, 0.01f, 1, 16}, Case{2, 2, 3, 16}}) {
    EXPECT_FLOAT_EQ(WaterSurface::WaterLineOnScreen(low, high, water), expected)
        << low << " " << high << " " << water;
  }
}

TEST_F(WalkTest, ABumpedAnimalFlinchesOnlyWhileThePetWalks) {
  auto& animal = *FindInScene<AnimalsAI>();
  // Each wanderer is a creature of the main camera's kit, measured when it woke.
  const Manager& kit = *Manager::OfMainCamera();
  const Creature& creature = *animal.object().Get<Creature>();
  EXPECT_EQ(creature.manager.get(), &kit);
  EXPECT_EQ(kit.creaturesList.size(), 5u);
  EXPECT_GT(creature.withersSize, 0.1f);
  EXPECT_GT(creature.boxscale.y, 0.1f);
  animal.MaxIdleTime = 1000;  // it stays put
  animal.EnterIdle();

  // From where the pet stands, steered to it by the keys, it runs into it.
  GoWalking();
  const auto hit = [&] { return animal.CurrentState == AIState::Hit; };
  // The pet may run into the animal on the way and be stopped outside the reach, so a hit already
  // seen counts as arrival. If it arrives without touching, it runs on for another half second.
  ASSERT_TRUE(SteerTo([&] { return animal.object().position(); }, 1.2f) || hit()) << "to the rabbit";
  if (!hit()) Play("key W 0.5");
  EXPECT_TRUE(Until(hit, 1));
  EXPECT_TRUE(Until([&] { return animal.CurrentState != AIState::Hit; }, 4)) << "back to idle";

  Tap("Talk");
  ASSERT_TRUE(Until([] { return Scene().CurrentState == PlayerState::Talking; }, 2));
  // Puts the pet one unit away from the animal while talking, so that closeness alone is shown not
  // to cause a flinch.
  Pet().SetPosition(animal.object().position() + Vec3{0, 0.2f, -1});
  Wait(0.5f);
  EXPECT_NE(animal.CurrentState, AIState::Hit) << "talking";
}

TEST_F(WalkTest, PushingIntoAWandererForASecondGivesOneCryAndTheWholeFlinch) {
  GoWalking();
  auto& chicken = *Ref(FindObject("Chicken"))->Get<AnimalsAI>();
  chicken.MaxIdleTime = 1000;
  chicken.EnterIdle();
  // A click of its own, alone in the room, so that each cry can be counted.
  chicken.HitClip = std::make_shared<AudioClip>(Tone(1000, 0.01f));
  // Everything but the audio manager's own source is muted, so footsteps and the other animals
  // cannot add onsets. The cry has to come through that source to be heard at all.
  for (AudioSource* source : FindAllInScene<AudioSource>(Search::All))
    source->mute = source != AudioManager::Instance->AudioSet.get();

  // From the side away from the friend that stands nearby.
  const Vec3 at = chicken.object().position();
  // Points from the cat to the chicken and on past it. The pet starts two units out on that far
  // side and faces back, so the chicken stands between it and the cat, whose panel would interrupt
  // the run.
  const Vec3 beyond = Normalized(Flattened(at - FindObject("Cat_1")->position()));
  Pet().SetPosition(at + beyond * 2.f + kUp * 0.2f).SetRotation(LookRotation(-beyond));
  Wait(0.2f);
  Audio::StartRecording();
  bool flinched = false, left_early = false;
  // Seventy frames last about 1.6 seconds. What is seen is gathered into two flags and checked
  // after the loop, so a fault is reported once instead of at every frame.
  for (int frame = 0; frame < 70; ++frame) {  // running at it, then pushing against it for a second
    Input::Feed(Key::W, true);
    Wait(1 / 45.f);
    const bool flinching = chicken.object().Get<Animator>()->IsIn("Get_Hit");
    flinched |= flinching;
    // The animation and the AI's state have to agree: leaving Hit while the animator still plays
    // the flinch would let a new bump start a second cry.
    left_early |= flinching && chicken.CurrentState != AIState::Hit;
  }
  Input::Feed(Key::W, false);
  // Keeps recording a little longer, so that a second cry started by the last push would still be
  // counted.
  Wait(0.3f);

  EXPECT_TRUE(flinched);
  EXPECT_FALSE(left_early) << "it stays hit until the flinch is over";
  EXPECT_EQ(Onsets(Audio::Recording()), 1);
}

TEST_F(WalkTest, TheFenceTreesRocksAndBushesStopThePetAndItSlidesAlong) {
  GoWalking();
  // Backwards into the fence behind the start, at a slant.
  Pet().SetRotation(LookRotation({-0.4f, 0, 1}));
  const float start_x = Pet().position().x;
  Hold(Key::S, 110);
  EXPECT_GT(Pet().position().z, -6.5f + 0.1f + 0.5f) << "the fence stops it";
  EXPECT_GT(Pet().position().x - start_x, 1) << "and it slides along";

  struct Case {
    const char* scene;
    Vec2 prop;
    float reach;  // from the prop's middle to the pet's, at the least
  };
  for (const auto& [scene, prop, reach] :
       {Case{"MainScene", {17, -6}, 2.7f}, Case{"MainScene", {-5, 14}, 1},
        Case{"MainScene", {-7.5f, 5}, 1.1f}, Case{"MainScene", {14.5f, 10}, 1.5f},
        Case{"MainScene2", {-5, 15}, 2.7f}}) {
    // The script only leads from MainScene to MainScene2, so the cases of MainScene have to stand
    // first in the list. The new scene starts out talking, hence the second GoWalking.
    if (Scenes::ActiveName() != scene) {
      Play("tap Talk\nwait 1\ntap Forest\nuntil scene MainScene2\nwait 1");
      GoWalking();
    }
    const Vec3 middle = PropNear(prop).position();
    // At it, a little to one side, so that it glances off.
    Pet().SetPosition(middle - kForward * (reach + 2) + kRight * (reach * 0.4f) + kUp * 0.3f);
    Pet().SetRotation(LookRotation(kForward));
    float nearest = 1e6f;
    Hold(Key::W, 100,
         [&] { nearest = std::min(nearest, Distance(Flattened(Pet().position()), Flattened(middle))); });
    // The smallest distance over all hundred frames is used, so passing through the prop for even
    // one frame is caught.
    EXPECT_GT(nearest, reach - 0.1f) << scene << " " << prop.x << " " << prop.y;
    EXPECT_GT(Pet().position().z, middle.z) << "it slides round " << prop.x << " " << prop.y;
  }
}

TEST_F(WalkTest, TheCameraKeepsThePetInSightThroughTurnsTreesAndAFriendCloseBehind) {
  GoWalking();
  const Object& eye = Camera::Main()->object();
  const LayerMask see_through = eye.Get<MixingCamera>()->see_through;
  const auto aim = [] { return Pet().position() + kUp * 1.5f; };
  const float usual = Distance(eye.position(), aim());
  std::vector<SeeThrough*> hiding_before;
  const auto check = [&] {
    // The eye may come closer to the pet, but never by more than a quarter of the distance it had
    // at the start.
    EXPECT_GT(Distance(eye.position(), aim()), 0.75f * usual) << "it does not lunge";
    // Whatever stands in the line of sight, or around the eye, fades from the next frame on.
    const Vec3 from = eye.position(), to = aim();
    // Catches what the line of sight would miss: something that the eye itself stands in or
    // touches.
    std::vector<Ref<Collider>> hits = Physics::OverlapSphere(from, 0.2f, {see_through});
    for (const Hit& hit :
         Physics::RayCastAll({from, to - from}, Distance(from, to), {MaskOf(kDefaultLayer) | see_through}))
      if (hit.object().tag != "Player") hits.push_back(hit.collider);
    std::vector<SeeThrough*> hiding;
    for (const Ref<Collider>& collider : hits) {
      SeeThrough* fades = collider->object().GetInParents<SeeThrough>();
      ASSERT_TRUE(fades) << "hidden by " << collider->object().name;
      // An object gets one frame of grace. If a bush first hides the pet in frame 10 it is only
      // noted; if it still hides it in frame 11, it has to be partly faded. An object with several
      // colliders may be listed twice, which does not matter here.
      if (std::ranges::count(hiding_before, fades)) {
        EXPECT_LT(fades->shown(), 1) << fades->object().name;
      }
      hiding.push_back(fades);
    }
    hiding_before = std::move(hiding);
  };
  // Round to the fence and the trees behind the start, along them into a bush, and round again.
  Hold(Key::D, 45, check);
  Hold(Key::W, 45, check);
  Hold(Key::A, 25, check);
  Hold(Key::W, 90, check);
  Hold(Key::D, 60, check);
  Hold(Key::W, 90, check);

  // Walking on from just before a friend, which then stands between the camera and the pet.
  const Object& cat = *FindObject("Cat_1");
  // Points from the bear past the cat. The pet is set 1.4 units out on that side with its back to
  // the cat, so that the camera behind it has the cat in its way and the bear is farther off.
  const Vec3 away = Normalized(Flattened(cat.position() - FindObject("Bear_2")->position()));
  Pet().SetPosition(cat.position() + away * 1.4f + kUp * 0.2f).SetRotation(LookRotation(away));
  Wait(1.5f);
  Hold(Key::W, 20, check);
  Hold(Key::D, 20, check);
  EXPECT_FALSE(IsActive("FriendPanel")) << "the friend was not bumped";
}

}  // namespace
}  // namespace vornly::testing
