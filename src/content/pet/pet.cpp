/*
 * Turns an object into the talking pet. The model goes on first, because the touch spheres, the
 * jaw, the crown and the stars all hang on bones found in it by name. The coat, the animation
 * graph and the components for listening, talking and touch follow, and are joined by the
 * references they share: the mouth, for one, watches the same audio source that the voice plays
 * through.
 */
#include "content/pet/pet.h"

#include "app/shell/delay_hide.h"
#include "app/talk/mouth_sync.h"
#include "app/talk/player_sound_control.h"
#include "app/talk/repeat_state_machine.h"
#include "content/kit/scenery.h"
#include "content/pet/pet_fur.h"
#include "content/pet/pet_graph.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"

namespace vornly::content {
namespace {

using namespace app;

Asset<AudioClip> Sound(std::string_view name) { return AudioClip::Load(fmt::format("Sounds/Pet{}", name)); }

// The search result is dereferenced at once, so each bone asked for has to be in the animal's
// skeleton.
Object& Bone(Object& pet, std::string_view name) { return *Ref(pet.FindDescendant(name)); }

/// They ride on the bones, and are a little larger than the body, for small fingers.
void AddBodyParts(Object& pet) {
  struct Part {
    const char *name, *bone;
    Vec3 center;
    float radius;
  };
  // Ten spheres share five names: the ears count as the head and the hands as the belly, both legs
  // are one part, and only the feet are told apart. Left and right offsets mirror each other in x.
  constexpr Part kParts[] = {
      {"Head", "head", {0, 0.5f, 0}, 0.6f},
      {"Head", "ear_l", {-0.05f, 0.2f, 0}, 0.26f},
      {"Head", "ear_r", {0.05f, 0.2f, 0}, 0.26f},
      {"Belly", "hips", {0, 0.27f, 0}, 0.38f},
      {"Belly", "hand_l", {0.08f, 0.06f, 0}, 0.2f},
      {"Belly", "hand_r", {-0.08f, 0.06f, 0}, 0.2f},
      {"Leg", "leg_l", {-0.03f, -0.07f, 0.1f}, 0.19f},
      {"Leg", "leg_r", {0.03f, -0.07f, 0.1f}, 0.19f},
      {"LeftFeet", "foot_l", {-0.02f, -0.08f, 0.1f}, 0.2f},
      {"RightFeet", "foot_r", {0.02f, -0.08f, 0.1f}, 0.2f},
  };
  for (const auto& [name, bone, center, radius] : kParts) {
    Object& part = Bone(pet, bone).AddChild(name, center);
    part.SetLayer(kPlayerAniLayer);
    part.Add<SphereCollider>().SetRadius(radius).SetTrigger(true);
  }
}

Object& AddStars(Object& head) {
  constexpr int kCount = 5;
  constexpr float kSeconds = 3.3f;
  Object& stars = head.AddChild("Stars");
  Object& ring = stars.AddChild("Ring");
  AnimationClip whirl;
  // Two and a half turns in all: 70 degrees in the first 0.3 s, 760 in the next 2.7 s and 70 in
  // the last 0.3 s, so the ring starts and stops a little slower than it spins. "Ring" is the
  // child's name and has to match it.
  whirl
      .Turn("Ring", {{0, kZero}, {0.3f, {0, 70, 0}}, {kSeconds - 0.3f, {0, 830, 0}}, {kSeconds, {0, 900, 0}}})
      .Scale("Ring", {{0, Vec3{0.01f}},
                      {0.25f, Vec3{1.15f}},
                      {0.4f, kOne},
                      {kSeconds - 0.3f, kOne},
                      {kSeconds, Vec3{0.01f}}});
  for (int i = 0; i < kCount; ++i) {
    const float yaw = 360.f * i / kCount;
    kit::AddProp(ring, "Props/Star", Euler(0, yaw, 0) * Vec3{0, i % 2 * 0.08f, 0.68f}, yaw, 0.36f);
  }
  stars.Add<Animator>().graph = AnimatorGraph{{{"whirl", whirl.Share()}}}.Share();
  // The clip's own length, so that the stars go as they finish shrinking.
  stars.Add<DelayHide>().DelayTime = kSeconds;
  stars.SetActive(false);
  return stars;
}

}  // namespace

void BuildPet(Object& pet, PlayerType animal) {
  AddModel(pet, fmt::format("Animals/{}", NameOf(animal)));
  // Before the two coat calls below, which look for the coat's renderer under the pet and do
  // nothing when there is none.
  AddFur(pet, animal);
  // The talking camera stands 7 units off and wants the whole coat; the walking one, 8 units behind, sees the
  // next step as much the same for a fifth less of the frame.
  ThinFurFrom(pet, 7.7f, 20);
  AddCoatColliders(pet);
  AddBodyParts(pet);
  pet.Add<Animator>().graph = PetGraph();

  auto& repeat = pet.Add<RepeatStateMachine>();
  repeat.AudioSouceListen = pet.Add<AudioSource>();
  repeat.AudioSoucePlay = pet.Add<AudioSource>();

  auto& mouth = pet.Add<MouthSync>();
  mouth.voice = repeat.AudioSoucePlay;
  mouth.jaw = Bone(pet, "jaw");

  auto& touch = pet.Add<PlayerAniController>();
  touch.AudioSet = pet.Add<AudioSource>();
  for (const char* name :
       {"Head", "Belly", "LeftFoot", "RightFoot", "SpinLeft", "SpinRight", "Greet", "Leg", "Flip"}) {
    // The list keeps clips without their names, so a sound is known only by its place: "Head" is
    // 0, "Leg" is 7.
    touch.TouchActions.push_back(Sound(name));
  }
  touch.HeadPos = Bone(pet, "head").AddChild("Crown", {0, 0.95f, 0});
  touch.ClickHeadEffect = AddStars(Bone(pet, "head"));

  auto& sounds = pet.Add<PlayerSoundControl>();
  sounds.ClickHeadAudio = Sound("Knock");
  sounds.HeadAudio = Sound("Thud");
  sounds.HeadStarAudio = Sound("Stars");
}

}  // namespace vornly::content
