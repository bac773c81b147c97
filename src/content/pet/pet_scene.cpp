/*
 * Builds the pet scene in two settings, meadow and forest, from one shared builder. Cameras,
 * setting and sound come first, then the interface, whose canvas carries the walk controls, the
 * panels and the fade. The parts are wired to each other by reference as they are made, so a later
 * step relies on the objects of the earlier ones.
 */
#include "app/animals/player_change.h"
#include "app/shell/audio_manager.h"
#include "app/shell/fade_in.h"
#include "content/kit/scenery.h"
#include "content/pet/animal_choice.h"
#include "content/pet/meadow.h"
#include "content/pet/pet.h"
#include "content/pet/pet_content.h"
#include "content/pet/pet_interface.h"
#include "content/pet/pet_panels.h"
#include "content/pet/pet_stage.h"
#include "content/pet/pet_switch.h"
#include "content/pet/pet_weather.h"
#include "content/pet/walk_interface.h"
#include "content/pet/walk_world.h"
#include "content/pet/walker.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"

namespace vornly::content {
namespace {

using namespace app;

// The three lists run in parallel, indexed by the value of `PlayerType`, so `kAnimalNames` must
// keep the enum's order. The offsets repeat the eye's starting place and aim in `AddPetCameras`.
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
  const PetRig rig = AddPetCameras();
  add_setting();
  AddPetAudio();
  AddSpawner(rig.talk);

  UIMainScene& scene = AddPetInterface(elsewhere);
  scene.CameraSet1 = rig.talk;
  scene.CameraSet2 = rig.walk;
  Object& canvas = scene.object();
  auto& friends = canvas.Add<UINewFriends>();
  // `AddWalkWorld` runs first, being an argument: it fills the friends' list and returns the
  // trolley whose buttons are then wired.
  AddWalkInterface(canvas, scene, friends, AddWalkWorld(friends));
  AddPetPanels(canvas, scene, rig.talk);
  AddWeatherPanels(canvas, scene);
  // Either setting must have made an object named "Meadow" by now, the forest too.
  std::vector<Ref<Renderer>> snow_cover = FindObject("Meadow")->GetAllInChildren<Renderer>();
  AddPetSky(std::move(snow_cover));
  canvas.Add<FadeIn>().AutoDestroy = false;
}

}  // namespace

void RegisterPetContent() {
  RegisterPetTemplates();
  RegisterWaterEffects();
  Scenes::Register({"MainScene",
                    [] {
                      BuildPetScene(AddMeadow, {"MainScene2", "Forest", "forest"});
                    },
                    Orientation::Portrait,
                    {PreloadMeadow(), PreloadChosenAnimal()}});
  // The walk world takes its heights from the meadow's ground in both settings, so the forest
  // loads that model as well.
  Scenes::Register({"MainScene2",
                    [] {
                      BuildPetScene(AddForest, {"MainScene", "Meadow", "local_florist"});
                    },
                    Orientation::Portrait,
                    {PreloadForest(), kit::LoadModels({"Meadow/Ground"}), PreloadChosenAnimal()}});
  RegisterAnimalChoice();
  RegisterPetSwitch();
}

}  // namespace vornly::content
