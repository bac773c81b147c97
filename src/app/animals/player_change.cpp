/*
 * Reads the stored animal index once, then uses the active scene's name to pick which template
 * list to spawn from and where to put the result. Any scene not named here spawns nothing. In the
 * main scenes the virtual camera is also fitted to the pet, so its offset lists must reach as far
 * as the models do.
 */
#include "app/animals/player_change.h"

#include "app/animals/stored_animal.h"
#include "app/talk/player_type.h"
#include "app/walk/follow_target.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace vornly::app {
namespace {

/// Throws when there is none, which ends the spawn.
Template ModelOf(const std::vector<std::string>& names, size_t index) {
  // The stored index is checked against kAnimalNames, not this scene's list, so a shorter list or
  // an empty name must still be caught here.
  const Template model = index < names.size() ? Template::Find(names[index]) : Template();
  if (!model) throw std::runtime_error(fmt::format("This scene has no model for animal {}.", index));
  return model;
}

}  // namespace

void PlayerChange::OnCreate() {
  const int selectIndex = StoredAnimal(kPlayerIndexKey, kAnimalNames.size());
  Log::Info("selectIndex == {}", selectIndex);
  const std::string& scene = Scenes::ActiveName();
  if (scene == "SelectScene") {
    ModelOf(Players_RunIdle, selectIndex).Instantiate(IdlePos);
    ModelOf(Players_RunUI, selectIndex).Instantiate(UIPos);
  } else if (scene == "MainScene" || scene == "MainScene2") {
    SpawnPet(selectIndex);
  } else if (scene == "Scene_OneWayRoad" || scene == "Scene_OneWayRoadForest" ||
             scene == "Scene_TrainWayRunner_Block") {
    ModelOf(Players_Run, selectIndex).Instantiate(object().parent(), [](Object& character) {
      character.SetLocalPosition(kZero).SetLocalRotation(kNoRotation).SetLocalScale(1);
    });
  }
}

void PlayerChange::SpawnPet(int selectIndex) {
  Object& pet = ModelOf(Players_Main, selectIndex).Instantiate(object().position(), object().rotation());
  // The camera follows the object that carries FollowTarget, not the pet's root.
  virtualCamera->Track(&Ref(pet.GetInChildren<FollowTarget>())->object());
  virtualCamera->follow_offset = FollowOffsets.at(selectIndex);
  virtualCamera->aim_offset = TrackedOffsets.at(selectIndex);
}

}  // namespace vornly::app
