#include "app/animals/player_change.h"
#include "app/shell/audio_manager.h"
#include "app/shell/fade_in.h"
#include "content/kit/scenery.h"
#include "content/pet/animal_choice.h"
#include "content/pet/meadow.h"
#include "content/pet/pet.h"
#include "content/pet/pet_content.h"
#include "content/pet/pet_interface.h"
#include "content/pet/walk_interface.h"
#include "content/pet/walk_world.h"
#include "content/pet/walker.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace vornly::content {
namespace {

using namespace app;

void AddAudio() {
  Object& audio = Object::Create("Audio");
  auto& manager = audio.Add<AudioManager>();
  manager.AudioSet = audio.Add<AudioSource>();
  manager.ClickClip = AudioClip::Load("Sounds/Click");
  manager.MixerSound = &AudioMixer::Named("Sound");
  manager.MixerMusic = &AudioMixer::Named("Music");
  manager.AudioSet->group = &manager.MixerSound->Group("SoundVolume");

  auto& music = audio.Add<AudioSource>();
  music.clip = AudioClip::Load("Music/Meadow");
  music.group = &manager.MixerMusic->Group("MusicVolume");
  music.volume = 0.6f;
  music.loop = music.play_on_enable = true;
  // The scene begins in talking mode, where the pet waits for quiet.
  manager.MuteAllAudio();
}

struct Rig {
  VirtualCamera &talk, &walk;
};

/// Talking, it stands before the pet; walking, it trails behind it. The view swings between the two.
Rig AddCameras() {
  Object& eye = Object::Create("Camera").SetPosition({0, 2, 7}).LookAt({0, 1.1f, 0});
  eye.tag = kMainCameraTag;
  eye.Add<Camera>().field_of_view = 38;
  eye.Add<AudioListener>();

  auto& talk = Object::Create("TalkCamera").Add<VirtualCamera>();
  talk.field_of_view = 38;
  auto& walk = Object::Create("WalkCamera").Add<VirtualCamera>();
  walk.follow_offset = {0, 3.2f, -7.5f};
  walk.aim_offset = {0, 1.5f, 0};
  walk.field_of_view = 48;
  walk.lag = 0.12f;
  walk.turn_lag = 0.45f;
  walk.obstacles = MaskOf(kDefaultLayer);

  auto& mix = eye.Add<MixingCamera>();
  mix.cameras = {talk, walk};
  mix.blend_time = 0.9f;
  return {talk, walk};
}

void AddSpawner(VirtualCamera& camera) {
  auto& spawner = Object::Create("PlayerSpawner").Add<PlayerChange>();
  spawner.virtualCamera = camera;
  for (size_t i = 0; i < kAnimalNames.size(); ++i) {
    spawner.Players_Main.push_back(PetTemplateName(static_cast<PlayerType>(i)));
    spawner.FollowOffsets.push_back({0, 2, 7});
    spawner.TrackedOffsets.push_back({0, 1.1f, 0});
  }
}

void BuildPetScene(void (*add_setting)(), const Elsewhere& elsewhere) {
  const Rig rig = AddCameras();
  add_setting();
  AddAudio();
  AddSpawner(rig.talk);

  UIMainScene& scene = AddPetInterface(elsewhere);
  scene.CameraSet1 = rig.talk;
  scene.CameraSet2 = rig.walk;
  Object& canvas = scene.object();
  auto& friends = canvas.Add<UINewFriends>();
  AddWalkInterface(canvas, scene, friends, AddWalkWorld(friends));
  canvas.Add<FadeIn>().AutoDestroy = false;
}

/// The chosen animal, and the family's.
std::function<void()> PreloadAnimals() {
  return [] {
    std::vector<std::string> models;
    for (std::string_view name : kAnimalNames) models.push_back(fmt::format("Animals/{}", name));
    kit::LoadModels(models)();
  };
}

}  // namespace

void RegisterPetContent() {
  RegisterPetTemplates();
  Scenes::Register({"MainScene",
                    [] {
                      BuildPetScene(AddMeadow, {"MainScene2", "Forest", "forest"});
                    },
                    Orientation::Portrait,
                    {PreloadMeadow(), PreloadAnimals()}});
  Scenes::Register({"MainScene2",
                    [] {
                      BuildPetScene(AddForest, {"MainScene", "Meadow", "local_florist"});
                    },
                    Orientation::Portrait,
                    {PreloadForest(), kit::LoadModels({"Meadow/Ground"}), PreloadAnimals()}});
  RegisterAnimalChoice();
}

}  // namespace vornly::content
