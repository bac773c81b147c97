/*
 * Gives the crafting tests a temporary asset folder, a few items and scenes with a running game.
 * The constructor points the resources at that folder and writes the item list. A test then
 * defines further data, registers scenes, enters one and lets frames pass, with one second
 * standing for one game hour.
 */
#pragma once

#include "craft/core/layers.h"
#include "craft/core/save/player_data.h"
#include "craft/core/the_data.h"
#include "craft/core/the_game.h"
#include "craft/world/objects/destructible.h"
#include "engine/core/file.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace vornly::testing {

using namespace QuarrowEngine;

/// The crafting rules on a small catalogue of their own, with no player and no interface.
class CraftTest : public EngineTest {
 protected:
  CraftTest() {
    Resources::SetFolder(assets.path());
    Template::Register("Thing", [](Object& thing) {
      thing.Add<SphereCollider>().SetRadius(0.2f);
      thing.Add<UniqueID>();
    });
    Template::Register("Breakable", [](Object& thing) {
      thing.Add<SphereCollider>().SetRadius(0.2f);
      thing.Add<Destructible>();
    });
    // An apple lasts 2 game hours and leaves rot behind, so tests can watch it spoil within
    // seconds.
    Define("Items.json", R"([
      {"id": "wood", "item_prefab": "Thing"},
      {"id": "rot", "item_prefab": "Thing"},
      {"id": "apple", "item_prefab": "Thing", "durability_type": "Spoilage", "durability": 2, "container_data": "rot"},
      {"id": "torch", "item_prefab": "Thing", "durability_type": "UsageTime", "durability": 2}])");
  }

  /// Before the catalogue is first used.
  void Define(const std::string& file, std::string_view json) {
    std::filesystem::create_directories((assets.path() / file).parent_path());
    ASSERT_FALSE(WriteFileSafely(assets.path() / file, json));
  }

  /// A scene with a floor and a manager, where a game hour takes a second.
  static void AddScene(
      const std::string& name, std::function<void()> more = [] {}) {
    // The builder runs at each load of the scene, so its objects are placed anew and the saved
    // data must decide which of them stay.
    Scenes::Register({name, [more] {
                        Object& floor = Object::Create("Floor").SetPosition(-kUp);
                        floor.SetLayer(kFloorLayer);
                        // Two units high and centred at -1, the box has its top at height 0.
                        floor.Add<BoxCollider>().SetSize({80, 2, 80});
                        floor.Add<TheData>().data.game_time_mult = 3600;
                        floor.Add<TheGame>();
                        more();
                      }});
  }

  void Enter(const std::string& name) {
    Scenes::Load(name);
    RunFrames(2);
  }

  void SaveAndLoad() {
    // The load is tried only if the save succeeded, so it cannot pass on an older file.
    ASSERT_TRUE(TheGame::Get()->Save() && TheGame::Load());
    RunFrames(2);
  }

  // Constructed before the constructor's body runs, which already needs its path.
  TempFolder assets;
};

}  // namespace vornly::testing
