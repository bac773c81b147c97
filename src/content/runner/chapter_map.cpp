/*
 * Builds the scene where the player chooses a chapter. Three small stands lie one behind another
 * along z, and the `SelectScene` on the camera is told their number and spacing. The chosen animal
 * is a child of the camera, so it moves whenever the camera does. `BuildChapterMap` lays the land
 * first, then sets up the map, the animal and the gifts, and calls `AddMapScreens` last, with the
 * map those buttons act on.
 */
#include "content/runner/chapter_map.h"

#include "app/animals/player_change.h"
#include "content/kit/pieces.h"
#include "content/kit/scenery.h"
#include "content/runner/road_style.h"
#include "content/runner/runner_character.h"
#include "content/runner/runner_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "runner/menu/select_scene.h"
#include "runner/track/movers.h"

namespace vornly::content {
namespace {

using namespace runner;

// Spaces the stands and the gifts, and is given to the map as `betweenDistance`, so the three stay
// in step. The land blocks in `AddLand` have their own 30.
constexpr float kChapterGap = 30;

struct Diorama {
  const char *name, *plinth;
  std::vector<std::tuple<const char*, Vec3, float, float>> props;  // model, place, yaw, scale
};

// In chapter order: entry 0 is chapter 1. The name is what the sign shows; `kChapterNames` in the
// map's screens repeats it for the locks.
const std::array<Diorama, 3> kDioramas{{
    {"Railway",
     "Runner/PlinthRail",
     {{"Runner/TrainRed", {-1.2f, 0, 0.5f}, 20, 0.35f},
      {"Runner/Signal", {1.6f, 0, -0.8f}, 0, 0.5f},
      {"Nature/Pine", {2.4f, 0, 1.6f}, 0, 0.6f},
      {"Runner/Hurdle", {0.8f, 0, -2}, 10, 0.5f},
      {"Runner/Barrel", {-2.4f, 0, -1.6f}, 0, 0.5f}}},
    {"Forest path",
     "Runner/PlinthForest",
     {{"Nature/Pine", {-1.8f, 0, 1}, 0, 0.8f},
      {"Nature/RoundTree", {1.8f, 0, 1.4f}, 40, 0.7f},
      {"Nature/Birch", {0.2f, 0, 2.3f}, 0, 0.7f},
      {"Runner/Log", {0.4f, 0, -1.2f}, 15, 0.5f},
      {"Nature/Mushroom", {-1.6f, 0, -1.8f}, 0, 1.2f},
      {"Runner/Pot", {2.1f, 0, -1.2f}, 0, 0.5f}}},
    {"Town road",
     "Runner/PlinthTown",
     {{"Runner/HouseCream", {-1.6f, 0, 1.2f}, 20, 0.4f},
      {"Runner/HouseBlue", {1.6f, 0, 1.5f}, -20, 0.4f},
      {"Runner/CarYellow", {0.4f, 0, -1.2f}, 30, 0.45f},
      {"Runner/Lamp", {-2.2f, 0, -1.4f}, 0, 0.5f},
      {"Runner/Barricade", {2.2f, 0, -1.8f}, -10, 0.45f}}},
}};

void AddLand() {
  Environment& air = Environment::Current();
  air.fog_density = 0.012f;
  air.fog_start = 30;
  air.shadow_distance = 30;
  Object::Create("Sun").SetRotation(LookRotation({-0.45f, -0.7f, 0.55f})).Add<Light>();
  Object& land = Object::Create("Land");
  // Six blocks, from z -30 to 120, so that there is ground before the first stand at 0 and well
  // past the last at 60.
  for (int i = 0; i < 6; ++i) {
    kit::AddProp(land, "Runner/ForestBlock", {0, -1.3f, -30.f + 30 * i})
        .GetInChildren<MeshRenderer>()
        ->casts_shadows = false;
  }
  for (int chapter = 0; chapter < 3; ++chapter) {
    Object& stand = land.AddChild(fmt::format("Chapter{}", chapter + 1), {0, 0, kChapterGap * chapter});
    kit::AddProp(stand, kDioramas[chapter].plinth, kZero);
    for (const auto& [model, place, yaw, scale] : kDioramas[chapter].props)
      kit::AddProp(stand, model, place, yaw, scale);
    for (float x : {-9.f, 9.f}) kit::AddProp(stand, "Nature/Cloud", {x, 9, 14}, x * 10, 1.6f);
    // Its name hangs high above it, clear of the trees.
    Object& sign = stand.AddChild("Sign", {0, 6.4f, 3.2f});
    sign.SetLocalRotation(Euler(-10, 0, 0));
    kit::MakeWorldCanvas(sign, {260, 64}, 4.2f);
    Object& board = kit::AddPanel(sign, "Board", Stretched());
    kit::AddHeadline(board, "Name", kDioramas[chapter].name, Stretched(8), 34, kit::Deep(kit::kOrange));
  }
}

}  // namespace

void BuildChapterMap() {
  AddLand();
  Object& eye = Object::Create("Camera").SetPosition({0, 6, -12});
  eye.SetRotation(Euler(18, 0, 0));
  eye.tag = kMainCameraTag;
  Camera& camera = eye.Add<Camera>();
  camera.field_of_view = 50;
  // A taller phone sees more sky and grass, not a road so narrow that its sign reaches the buttons.
  camera.narrowest_aspect = 0.6f;
  eye.Add<AudioListener>();

  auto& map = eye.Add<SelectScene>();
  map.totalChapter = 3;
  map.betweenDistance = kChapterGap;

  // The chosen animal waits in front, and goes along from chapter to chapter.
  // It stands at the front of the plinth in view.
  Object& panda = eye.AddChild("Animal", {0, -2.6f, 11.4f});
  panda.SetLocalRotation(Euler(-18, 180, 0));
  panda.tag = "Player";
  panda.Add<SphereCollider>().SetRadius(1.4f).SetCenter({0, 1.2f, 0});
  map.panda = panda;
  Object& card = panda.AddChild("Card");
  card.SetActive(false);  // the upgrades card shows a portrait; this copy only waits there
  auto& spawner = panda.AddChild("Spawner").Add<app::PlayerChange>();
  spawner.IdlePos = panda;
  spawner.UIPos = card;
  // Both lists follow the order of `PlayerType`, so an animal's number is also its index. Each
  // list gets a `WaitingAnimal` of its own.
  for (size_t i = 0; i < app::kAnimalNames.size(); ++i) {
    spawner.Players_RunIdle.push_back(WaitingAnimal(static_cast<app::PlayerType>(i)));
    spawner.Players_RunUI.push_back(WaitingAnimal(static_cast<app::PlayerType>(i)));
  }

  for (int chapter = 0; chapter < 3; ++chapter) {
    Object& gift = Object::Create("Gift", nullptr);
    gift.SetPosition({-2.8f, 0, kChapterGap * chapter - 2.4f});
    gift.tag = "VideoGift";
    kit::AddProp(gift, "Runner/Gift", kZero, -25, 0.9f);
    gift.Add<BoxCollider>().SetSize({1.4f, 1.6f, 1.4f}).SetCenter({0, 0.8f, 0});
    gift.Add<MoveAndRotate>().spin = {0, 40, 0};
    gift.SetActive(false);
    // The three boxes go in by chapter; `AddMapScreens` then appends the gift button as the fourth
    // entry. Keep that order of calls if entries are read by index.
    map.GiftVideos.emplace_back(gift);
  }
  AddRunnerSounds();
  AddMapScreens(map);
}

void RegisterChapterMap() {
  // Only the plinths are named for loading with the scene. They repeat the names in `kDioramas`,
  // so a plinth changed there has to be changed here.
  Scenes::Register({"SelectScene",
                    BuildChapterMap,
                    Orientation::Portrait,
                    {kit::LoadModels({"Runner/PlinthRail", "Runner/PlinthForest", "Runner/PlinthTown"})}});
}

}  // namespace vornly::content
