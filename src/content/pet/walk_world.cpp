/*
 * Builds everything the pet can walk on, bump into or meet: solid ground, a ring of walls, a pond,
 * friends, roaming animals and a trolley on a track. Heights come from one ground mesh, which is
 * also the mesh for collisions, so things placed through `OnGround` rest on what the pet walks on.
 * The friends go into the caller's list, and the trolley is returned for the interface to wire.
 * The water effects are templates and must be registered before a pond is built.
 */
#include "content/pet/walk_world.h"

#include "app/shell/player_prefs_key.h"
#include "app/talk/player_type.h"
#include "app/walk/animals_ai.h"
#include "app/walk/creature_kit.h"
#include "app/walk/water_surface.h"
#include "content/kit/scenery.h"
#include "content/pet/meadow.h"
#include "content/pet/pet_fur.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/random.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/model_on_show.h"
#include "engine/render/particle_system.h"
#include "engine/render/see_through.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vornly::content {
namespace {

using namespace app;
using namespace kit;

// Where the ground's bake dug the pond.
constexpr Vec2 kPond{10, 14};
// Must agree with the hollow in the ground mesh: the water's size, its level and its trigger all
// follow from it.
constexpr float kPondRadius = 4.5f;
constexpr float kRimRadius = 30;
constexpr Vec2 kTrackMiddle{-13.5f, 12.5f};
constexpr Vec2 kTrackRadii{5, 6.5f};
constexpr int kTrackPoints = 28;
// The others' coats thin out sooner than the pet's: they are met at the camera's distance or farther, and on
// the software driver each whole coat costs the walk as much as the pet's. One beside the pet wears the
// thinnest step; past 11 units, across the meadow, a coat is too small to tell.
constexpr float kThinner = 2, kThinnest = 5, kBare = 11;

// Both settings share the meadow's shape.
const MeshData& Ground() { return Model::Load("Meadow/Ground")->meshes[0]->data(); }

// A `Vec2` on the ground holds x and z, so its `y` becomes the world's z, and the height is looked
// up.
Vec3 OnGround(Vec2 place) { return {place.x, HeightOf(Ground(), place), place.y}; }

void AddSolidGround(Object& world) {
  Object& ground = world.AddChild("Land");
  ground.tag = "Land";
  ground.Add<MeshCollider>().SetMesh(std::make_shared<MeshData>(Ground()));
}

/// Tall, and too steep for anyone to climb over, behind the hills' first rise.
void AddRim(Object& world) {
  constexpr int kSides = 24;
  // The length of one side of a 24-sided ring whose walls stand 30 from the middle: 2 * 30 *
  // tan(7.5 degrees) is about 7.9. The extra 0.5 makes neighbours overlap, so no gap opens at the
  // corners.
  const float side = 2 * kRimRadius * std::tan(Radians(180.f / kSides)) + 0.5f;
  for (int i = 0; i < kSides; ++i) {
    const float yaw = 360.f * i / kSides;
    Object& wall = world.AddChild("Rim", Euler(0, yaw, 0) * Vec3{0, 0, kRimRadius});
    wall.SetLocalRotation(Euler(0, yaw, 0));
    // Out of the way of rays, such as the one that tells whether the sun is hidden.
    wall.SetLayer(kIgnoreCastsLayer);
    wall.Add<BoxCollider>().SetSize({side, 30, 1});
  }
}

Object& AddPond(Object& world) {
  // Samples the bank at twelve points just outside the pond and keeps the lowest. A step of 0.52
  // is close to a twelfth of a full turn. Taking the lowest, less 0.22 below, keeps the water
  // under the bank at each sampled point.
  float level = 1e6f;
  for (int i = 0; i < 12; ++i) {
    const Vec2 rim = kPond + Vec2(std::sin(i * 0.52f), std::cos(i * 0.52f)) * (kPondRadius + 0.3f);
    level = std::min(level, HeightOf(Ground(), rim));
  }
  Object& pond = world.AddChild("Pond", {kPond.x, level - 0.22f, kPond.y});
  pond.SetLayer(kWaterLayer);
  Object& water = AddProp(pond, "Meadow/Water", kZero, 0, 2 * kPondRadius + 0.6f);
  water.SetLayerRecursively(kWaterLayer);
  auto& surface = pond.Add<WaterSurface>();
  // The sky puts its weather on the unreflected layer, so rain and snow are left out of the mirror
  // image.
  surface.ReflectLayers = ~MaskOf(kUnreflectedLayer);
  if (auto* renderer = water.GetInChildren<MeshRenderer>()) {
    // Works on a copy, so that the tint and the shaders do not change the material that came with
    // the model.
    Material look = *renderer->material;
    look.color = Color::Hex(0x4FA8DA).WithAlpha(0.85f);
    look.blend = Material::Blend::Transparent;
    look.vertex_shader = look.fragment_shader = "pet/water";
    // The surface and the renderer share this one material, so a change made through the surface
    // shows on the water.
    surface.WaterMaterial = Material::Create(look);
    renderer->material = surface.WaterMaterial;
    renderer->casts_shadows = false;
  }
  // Measured from the water's level, the box runs from 2.8 below to 0.2 above. Its top is thus
  // 0.02 under the lowest sampled bank, which helps keep a pet on the shore from counting as in
  // the water.
  pond.Add<BoxCollider>()
      .SetSize({2 * kPondRadius, 3, 2 * kPondRadius})
      .SetCenter({0, -1.3f, 0})
      .SetTrigger(true);
  surface.Underwater = pond.Add<AudioSource>();
  surface.Underwater->clip = AudioClip::Load("Sounds/WaterUnder");
  surface.Underwater->loop = true;
  surface.Largesplash = AudioClip::Load("Sounds/PetSplash");
  for (int frame = 0; frame < 16; ++frame)
    surface.LightCookie.push_back(Texture::Load(fmt::format("Meadow/Caustic{}", frame)));
  // Both names are registered by `RegisterWaterEffects`, which must have run by now.
  surface.ripples = Template::Find("Pet/Ripple");
  surface.splash = Template::Find("Pet/Splash");
  world.AddChild("EffectPool").Add<ObjectPool>().name = "EffectPool";
  return pond;
}

// Goes round an ellipse, starting at its greatest z: point 0 is at x -13.5, z 19 and point 7, a
// quarter turn on, at x -8.5, z 12.5. The first point is not repeated at the end, so users of the
// list must close the loop themselves.
std::vector<Vec3> TrackPoints() {
  std::vector<Vec3> points;
  for (int i = 0; i < kTrackPoints; ++i) {
    const float turn = 2 * kPi * i / kTrackPoints;
    points.push_back(OnGround(kTrackMiddle + Vec2(std::sin(turn), std::cos(turn)) * kTrackRadii));
  }
  return points;
}

MiningTrolley& AddTrolley(Object& world) {
  const std::vector<Vec3> points = TrackPoints();
  Object& track = world.AddChild("Track");
  for (size_t i = 0; i < points.size(); ++i) {
    // The remainder closes the loop: the last rail runs from point 27 back to point 0.
    const Vec3 from = points[i], to = points[(i + 1) % points.size()];
    Object& rail = AddProp(track, "Meadow/Rail", (from + to) / 2.f);
    // Half the distance suits a rail that is 2 long at scale 1. A gap of 1.5 then gives a scale of
    // 0.8 and a length of 1.6, so each end runs 0.05 over and hides the joint.
    rail.SetLocalRotation(LookRotation(to - from)).SetLocalScale({1, 1, Distance(from, to) / 2 + 0.05f});
  }

  Object& cart = world.AddChild("Trolley", points[0]);
  // Kinematic, so that the cart follows the track and is not pushed about by collisions or
  // gravity.
  cart.Add<RigidBody>().SetKinematic(true);
  AddProp(cart, "Meadow/Trolley", {0, 0.1f, 0});
  // Low, so that a rider who gets off stands in the tub and can hop out.
  cart.Add<BoxCollider>().SetSize({1.2f, 0.45f, 1.7f}).SetCenter({0, 0.25f, 0});
  auto& runner = cart.Add<TrackRunner>();
  runner.points = points;
  runner.speed = 2.2f;
  // A rider sits 1.5 above the seat, which is in the tub.
  Object& seat = cart.AddChild("Seat", {0, -1, 0});
  // With the seat 1 below the cart, this trigger spans heights -0.05 to 2.45 from the cart's
  // origin. It is much wider than the tub, so a pet standing beside the cart is already within it.
  seat.Add<BoxCollider>().SetSize({4, 2.5f, 4.2f}).SetCenter({0, 2.2f, 0}).SetTrigger(true);
  return seat.Add<MiningTrolley>();
}

/// Each stands by the path, turned toward where the pet comes from, and is off until walk mode shows it.
void AddFriends(Object& world, UINewFriends& friends) {
  const auto& links = PlayerPrefsKey::AnimalUrl();
  const Vec2 places[] = {{-3, 10}, {4.5f, 6}, {1, 17}, {-6.5f, 18}};
  // The position in the link list is taken as the `PlayerType`, and `AnimalList` is filled in the
  // same order. With four places, the fifth animal gets the first one's spot again.
  for (size_t i = 0; i < links.size(); ++i) {
    const auto animal = static_cast<PlayerType>(i);
    const Vec2 place = places[i % std::size(places)];
    Object& pal = world.AddChild(fmt::format("{}_{}", NameOf(animal), i), OnGround(place));
    pal.tag = "More";
    // Turns the animal toward the world's origin: from x -3, z 10 the yaw is about 163 degrees.
    pal.SetLocalRotation(Euler(0, Degrees(std::atan2(-place.x, -place.y)), 0));
    auto& show = pal.Add<ModelOnShow>();
    show.model = fmt::format("Animals/{}", NameOf(animal));
    // The model arrives only once the friend is shown, so its fur has to wait for this event.
    show.Loaded.Add(&show, [&show, animal] {
      AddFur(show.object(), animal);
      ThinFurFrom(show.object(), kThinner, kThinnest, kBare);
    });
    // This layer is among those the camera rig sees through, and not among the walking view's
    // obstacles.
    pal.SetLayer(kPropLayer);
    pal.Add<CapsuleCollider>().SetRadius(0.6f).SetHeight(2.3f).SetCenter({0, 1.15f, 0});
    pal.Add<SeeThrough>().opacity = kSeenThrough;
    pal.SetActive(false);
    friends.AnimalList.emplace_back(pal);
  }
}

Asset<AnimatorGraph> WanderGraph() {
  AnimatorGraph graph;
  graph.AddState({"idle", AnimationClip::Load("Clips/Pet", "Idle")});
  graph.AddState({"walk", AnimationClip::Load("Clips/Walk", "Walk")});
  graph.AddState({"Get_Hit", AnimationClip::Load("Clips/Pet", "TouchHead")});
  // A hit can interrupt any state, with a short blend so that it reads at once; when its clip
  // ends, the graph goes back to idle by itself.
  graph.ConnectAny("Get_Hit", {Condition::Trigger("Hit")}, 0.05f);
  graph.ConnectAny("idle", {Condition::Trigger("Idle")}, 0.2f);
  // The two links share the threshold 0.1, so walking and standing follow the speed alone. A
  // parameter renamed here must be renamed wherever it is set.
  graph.Connect("idle", "walk", {Condition::Above("MoveSpeed", 0.1f)}, 0.2f);
  graph.Connect("walk", "idle", {Condition::Below("MoveSpeed", 0.1f)}, 0.2f);
  graph.ConnectAtEnd("Get_Hit", "idle", 0.15f);
  return graph.Share();
}

// `middle` is the centre of the patch in ground coordinates, where the mushroom stands.
struct Wanderer {
  PlayerType animal;
  Vec2 middle;
  float scale;
};

/// Little ones that roam their patch of the meadow. A mushroom in the middle of each patch watches for the
/// camera, so that one switched off comes back when its patch is seen.
void AddWanderers(Object& world) {
  constexpr Wanderer kWanderers[] = {{PlayerType::Rabbit, {-2, 14}, 0.5f},
                                     {PlayerType::Chicken, {5, 4}, 0.45f},
                                     {PlayerType::Sheep, {-10, 20}, 0.6f},
                                     {PlayerType::Hamster, {12, 5}, 0.45f},
                                     {PlayerType::Deer, {4, 20}, 0.6f}};
  // One graph serves all the wanderers; each has its own `Animator` to play it.
  const Asset<AnimatorGraph> graph = WanderGraph();
  for (const auto& [animal, middle, scale] : kWanderers) {
    Object& patch = AddSolidProp(world, "Nature/Mushroom", OnGround(middle), 0, 0.8f);
    // Starts one unit off on both axes, so as not to stand inside the solid mushroom.
    Object& critter = world.AddChild(std::string(NameOf(animal)), OnGround(middle + Vec2{1, 1}));
    critter.SetLocalScale(scale);
    AddModel(critter, fmt::format("Animals/{}", NameOf(animal)));
    AddFur(critter, animal);
    ThinFurFrom(critter, kThinner, kThinnest, kBare);
    critter.Add<Animator>().graph = graph;
    critter.SetLayer(kPropLayer);
    critter.Add<SeeThrough>().opacity = kSeenThrough;
    critter.Add<RigidBody>().SetKinematic(true);
    critter.Add<CapsuleCollider>().SetRadius(0.7f).SetHeight(2.2f).SetCenter({0, 1.1f, 0});
    auto& creature = critter.Add<Creature>();
    // The spine and the renderers are looked up in the model, so this must come after `AddModel`.
    creature.RootSpine = critter.FindDescendant("spine");
    creature.rend = critter.GetAllInChildren<SkinnedMeshRenderer>(Search::All);
    auto& agent = critter.Add<NavAgent>();
    agent.radius = 0.4f;
    agent.stopping_distance = 0.3f;
    auto& ai = critter.Add<AnimalsAI>();
    ai.Parent = patch;
    ai.MoveAreaX = ai.MoveAreaZ = 9;
    ai.MoveSpeed = 1.6f;
    ai.MaxIdleTime = 4;
    ai.HitClip = AudioClip::Load("Sounds/AnimalHit");
    // Goes on the object that holds the mushroom's renderer, which may be a child of the patch,
    // since being seen is a matter for the renderer.
    Ref(patch.GetInChildren<MeshRenderer>())->object().Add<VisibleControl>().AISet = ai;
  }
  world.Add<NavSurface>([](NavSurface& surface) {
    // The same radius as the agents' above; if they grow, this must grow too, or paths will lead
    // through gaps too narrow for them.
    surface.agent_radius = 0.4f;
    surface.cell_size = 0.4f;
  });
}

}  // namespace

/// Both stand upright under the pool's quarter turn.
void RegisterWaterEffects() {
  Template::Register("Pet/Ripple", [](Object& effect) {
    auto& rings = effect.AddChild("Rings").SetLocalRotation(Euler(90, 0, 0)).Add<ParticleSystem>();
    rings.loops = false;
    rings.rate = 0;
    // With a rate of 0, these two bursts are all there is: one ring at once and a second at 0.35.
    // The second is gone at 0.35 + 1.4 = 1.75, later than the duration of 1, so the effect must
    // not be taken back before then.
    rings.bursts = {{0, 1}, {0.35f, 1}};
    rings.duration = 1;
    rings.speed = 0;
    rings.lifetime = 1.4f;
    rings.size = 0.6f;
    rings.facing = ParticleSystem::Facing::Up;
    // Each ring widens 6.4 times over its life while its colour fades to nothing.
    rings.size_over_life = Curve::Linear(0.5f, 3.2f);
    rings.color_over_life = {{{0, Color::Hex(0xFFFFFF, 0.7f)}, {1, Color::Hex(0xFFFFFF, 0)}}};
    rings.casts_shadows = false;
  });
  Template::Register("Pet/Splash", [](Object& effect) {
    auto& drops = effect.AddChild("Drops").SetLocalRotation(Euler(90, 0, 0)).Add<ParticleSystem>();
    drops.loops = false;
    drops.rate = 0;
    // All forty drops leave together; the ranges below vary their speed, life and size so that
    // they do not move as one. The last is gone after 0.9.
    drops.bursts = {{0, 40}};
    drops.cone_angle = 35;
    drops.radius = 0.4f;
    drops.speed = {2.5f, 5};
    drops.gravity = 1;
    drops.lifetime = {0.5f, 0.9f};
    drops.size = {0.06f, 0.14f};
    drops.colors = {Color::Hex(0xE6F4FF, 0.9f), Color::Hex(0xB5DDF5, 0.85f)};
    drops.casts_shadows = false;
  });
}

// The trolley comes back without its buttons, which `AddWalkInterface` sets afterwards.
MiningTrolley& AddWalkWorld(UINewFriends& friends) {
  Object& world = Object::Create("WalkWorld");
  AddSolidGround(world);
  AddRim(world);
  AddPond(world);
  AddFriends(world, friends);
  AddWanderers(world);
  return AddTrolley(world);
}

}  // namespace vornly::content
