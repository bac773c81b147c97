/*
 * Builds the playable scene of each road style and registers it with its preload. BuildRoad sets
 * the air, then makes the player, the camera placed from the player's position, the director that
 * holds the track's settings and templates, and last the sounds, input and screens. Blocks,
 * pickups and obstacles are found by name while the scene is built, so their templates must be
 * registered before it opens.
 */
#include "content/runner/road_scene.h"

#include "app/animals/player_change.h"
#include "content/kit/scenery.h"
#include "content/runner/road_pickups.h"
#include "content/runner/runner_character.h"
#include "content/runner/runner_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "runner/control/input_controller.h"
#include "runner/control/player_camera.h"
#include "runner/core/tags.h"
#include "runner/player/player_controller.h"
#include "runner/track/game_controller.h"
#include "runner/track/movers.h"
#include "runner/track/obstacle_generator.h"

namespace vornly::content {
namespace {

/// Flames from the jet pack's two nozzles, so that a flight looks like one.
void AddExhaust(Object& pack) {
  static const Asset<Material> glow = Material::Create(
      {.texture = Texture::Load("Effects/Soft"), .unlit = true, .blend = Material::Blend::Transparent});
  for (const float x : {-0.22f, 0.22f}) {
    auto& flame =
        pack.AddChild("Exhaust", {x, -0.6f, 0}).SetLocalRotation(Euler(180, 0, 0)).Add<ParticleSystem>();
    flame.material = glow;
    flame.colors = {Color::Hex(0xFFD93B), Color::Hex(0xFF8A3D), Color::Hex(0xFFF6E5)};
    flame.world_space = false;  // a jet that stays on its nozzle, at any speed
    flame.rate = 70;
    flame.speed = {4, 7};
    flame.lifetime = {0.15f, 0.25f};
    flame.size = {0.7f, 1.f};
    flame.cone_angle = 10;
    // A flame reaches full size a fifth of the way through its life, then tapers to 0.15.
    flame.size_over_life = Curve::Through({{0, 0.7f}, {0.2f, 1}, {1, 0.15f}});
  }
}

using namespace runner;

// Keeps the order and the count of the names, so an index into one list fits the other.
std::vector<Template> Find(const std::vector<std::string>& names) {
  std::vector<Template> found;
  for (const std::string& name : names) found.push_back(Template::Find(name));
  return found;
}

void SetUpAir(const RoadStyle& road) {
  Environment& air = Environment::Current();
  air.sky_color = road.sky;
  air.fog_color = road.fog;
  air.ambient_sky = road.ambient_sky;
  air.ambient_ground = road.ambient_ground;
  air.fog_density = road.fog_density;
  air.fog_start = 30;
  air.shadow_distance = 24;
  air.edges = Environment::Edges::Filtered;
  Object::Create("Sun").SetRotation(LookRotation({-0.45f, -0.75f, 0.5f})).Add<Light>();
  // Four clouds, at z = 60, 170, 280 and 390; x drifts with z from -12.5 to 28.75, and z serves as
  // the yaw too, so that they do not look alike.
  for (float z = 60; z < 400; z += 110)
    kit::AddProp(Object::Create("Cloud"), "Nature/Cloud", {z / 8 - 20, 26, z}, z, 3);
}

Object& AddPlayer() {
  Object& player = Object::Create("Player", nullptr);
  player.tag = kPlayerTag;
  // Half the standing height of 1.8, so the feet rest at y = 0. Children that stand on the ground
  // sit at -0.9 for the same reason.
  player.SetPosition({0, 0.9f, 0});
  player.Add<CharacterController>().SetRadius(0.5f).SetHeight(1.8f);
  player.Add<PlayerObstacleCheck>();
  auto& runner = player.Add<PlayerController>();
  runner.MinimumWorldHeight = 0.9f;
  runner.StandingHeight = 1.8f;
  // Ducking halves the height, and a centre 0.45 lower keeps the feet in place: 0.9 - 0.45 - 0.45
  // = 0, as when standing.
  runner.DownHeight = 0.9f;
  runner.DownPosistion = {0, -0.45f, 0};
  runner.flyPosition = {0, 0, 0};
  runner.laneShiftSpeed = 0.22f;
  runner.currentLane = runner.lastLane = PlayerController::PlayerLane::two;

  // AddCamera sets the camera at this same offset from the player; change the two together so that
  // they start in one place.
  Object& target = player.AddChild("CameraTarget", {0, 5.5f, -11});
  auto& settle = target.Add<camTargetMovement>();
  settle.targetPosition = {0, 4.4f, -9};
  settle.speed = 3;

  Object& body = player.AddChild("Body", {0, -0.9f, 0});
  auto& spawner = body.AddChild("Spawner").Add<app::PlayerChange>();
  // The index is cast to the animal's type, so the list is in the order of that enum's values.
  for (size_t i = 0; i < app::kAnimalNames.size(); ++i)
    spawner.Players_Run.push_back(RunningAnimal(static_cast<app::PlayerType>(i)));

  // AddExhaust dereferences this field, so the pack must be assigned first.
  runner.powerObj_JetPack = kit::AddProp(body, "Runner/JetPack", {0, 1.3f, -0.45f}, 0, 0.9f);
  AddExhaust(*runner.powerObj_JetPack);
  runner.powerObj_Magnet = kit::AddProp(body, "Runner/Magnet", {0, 2.6f, 0}, 0, 0.5f);
  runner.powerObj_Magnet->Add<MoveAndRotate>().spin = {0, 160, 0};

  // On the ground, a step ahead and to the left, so that its closest chase keeps to the bottom-left corner of
  // the view: near enough to threaten, clear of the player and of the road ahead.
  Object& rig = player.AddChild("ChaserRig", {-1.4f, -0.9f, 1});
  auto& chaser = rig.Add<PlayerEnemyController>();
  // With the rig 1 ahead, the chaser starts 3 units behind the player.
  Object& enemy = rig.AddChild("Chaser", {0, 0, -4});  // seen at the start, then it drops back
  AddModel(enemy.AddChild("Body"), "Animals/Bull").SetLocalScale(0.75f);
  enemy.Add<Animator>().graph = RunnerGraph();
  chaser.enemy = enemy;
  chaser.enemyAnims = enemy.Get<Animator>();
  return player;
}

void AddCamera(Object& player) {
  Object& eye = Object::Create("Camera").SetPosition(player.position() + Vec3{0, 5.5f, -11});
  eye.SetRotation(Euler(16, 0, 0));
  eye.tag = kMainCameraTag;
  auto& camera = eye.Add<Camera>();
  camera.field_of_view = 58;
  camera.far_plane = 260;
  eye.Add<AudioListener>();
  eye.Add<PlayerCamera>().currentCam = Cam::NormalCam;
}

void AddDirector(const RoadStyle& road) {
  Object& director = Object::Create("Director");
  director.tag = kDirectorTag;
  Object& blocks = Object::Create("Road");
  Object& start = blocks.AddChild("StartingBlocks");
  // Enough road to reach the fog before the first block is laid.
  constexpr int kStartingBlocks = 7;
  // The remainder leaves the road's last block out of the start, and needs kBlocksPerRoad to be at
  // least 2, or it would divide by zero. Centres run from 0 to 180, so the seven cover z from -15
  // to 195.
  for (int i = 0; i < kStartingBlocks; ++i) {
    Template::Find(BlockName(road, i % (kBlocksPerRoad - 1)))
        .Instantiate(&start)
        .SetLocalPosition({0, 0, 30.f * i});
  }

  auto& game = director.Add<GameController>();
  for (int i = 0; i < kBlocksPerRoad; ++i) game.World1.push_back(Template::Find(BlockName(road, i)));
  game.World2 = game.World3 = game.World1;
  game.NewWayDistance = 30;
  // Counting goes on from the blocks already laid: 7 * 30 = 210 is one block past the last centre
  // at 180.
  game.newWay_Index = kStartingBlocks;
  game.distanceToStopWorlds = 260;
  game.NewBlockParent = blocks;
  game.StartingWorldGroup = start;
  game.powerUps = Find(kPowerUps);
  game.coins = Find(kCoinRows);
  game.coins_FlyMode = Find(kSkyRows);
  game.Projectile = Template::Find("Runner/Thrown");
  game.brokenBarrel = Template::Find("Runner/BarrelBurst");
  game.brokenPot = Template::Find("Runner/PotBurst");

  auto& obstacles = director.Add<ObstacleGenerator>();
  obstacles.FirstDistance = 70;
  // The obstacle groups are laid out for this spacing: what must be jumped or rolled under stands
  // no further than 24 into a group, which leaves 20 units before the next.
  obstacles.DistanceBetweenObstacles = 44;
  obstacles.SecondStartDistance = 70;
  auto& table = director.Add<ObjectContainer>();
  table.AllObjects = Find(road.obstacles);

  Object::Create("Bend").Add<curverSetter>();

  // One of each look that appears later, hidden, so that the first train or coin does not stall a frame.
  Object& samples = Object::Create("Samples");
  // Hidden before it is filled, so that no sample is active in the scene even for a moment.
  samples.SetActive(false);
  for (const Template& look : table.AllObjects) {
    // An obstacle name may give an empty template, which has nothing to instantiate.
    if (look) look.Instantiate(&samples);
  }
  // The sky rows are left out, as they are made of the same coin as the ground rows.
  for (const auto* list : {&game.powerUps, &game.coins}) {
    for (const Template& look : *list) look.Instantiate(&samples);
  }
  for (const Template& look : {game.Projectile, game.brokenBarrel, game.brokenPot})
    look.Instantiate(&samples);
}

void BuildRoad(const RoadStyle& road) {
  SetUpAir(road);
  Object& player = AddPlayer();
  AddCamera(player);
  AddDirector(road);
  AddRunnerSounds();
  Object::Create("Input").Add<InputController>();
  AddRoadScreens();
}

// Called while scenes are registered; it gathers the names and returns the function that the scene
// keeps for its preload.
std::function<void()> PreloadRoad(const RoadStyle& road) {
  std::vector<std::string> models{road.ground, "Animals/Bull", "Runner/Coin", "Runner/JetPack",
                                  "Runner/Magnet"};
  return kit::LoadModels(models);
}

}  // namespace

void RegisterRoadScenes() {
  // Building happens later and by reference, so the list from RoadStyles must outlive the
  // registered scenes.
  for (const RoadStyle& road : RoadStyles())
    Scenes::Register({road.scene, [&road] { BuildRoad(road); }, Orientation::Portrait, {PreloadRoad(road)}});
}

}  // namespace vornly::content
