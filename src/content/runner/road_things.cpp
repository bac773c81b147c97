/*
 * Builds the obstacles that stand on the roads and registers a template for each pairing of road
 * and obstacle kind. RegisterRoadThings walks the road table and asks ObstacleOf for a builder,
 * which runs later on the root object that it is given. Most builders go through Solid, which
 * blocks the runner, or Breakable, which is a trigger; tags and names tell the two apart on
 * contact.
 */
#include "content/kit/scenery.h"
#include "content/runner/road_style.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "runner/pickups/coin_control.h"
#include "runner/pickups/shuriken_controller.h"
#include "runner/player/double_jump_mover.h"
#include "runner/track/movers.h"

namespace vornly::content {
namespace {

using namespace runner;

/// A solid obstacle of one lane, named so that a crash knows what it met.
Object& Solid(Object& root, std::string name, const char* model, Vec3 size, Vec3 center,
              std::string tag = "Obstacle") {
  root.name = std::move(name);
  root.tag = std::move(tag);
  kit::AddProp(root, model, kZero);
  // Callers choose a centre about half the height up, so that the box stands on the road; a higher
  // centre leaves a gap to roll through.
  root.Add<BoxCollider>().SetSize(size).SetCenter(center);
  // Its top can be landed on and run along: only meeting it from the front or the side is a crash.
  Object& top = root.AddChild("Top", center + Vec3{0, size.y / 2, 0});
  top.tag = "";
  // The slab is centred on the box's upper face, so half of its 0.16 rises above it: a log 0.85
  // high with its centre at 0.42 ends at 0.845, and its slab reaches 0.925.
  top.Add<BoxCollider>().SetSize({size.x, 0.16f, size.z});
  root.Add<Destroyer>();
  return root;
}

// Unlike Solid, its box is a trigger, so the runner passes into it rather than being stopped, and
// it needs no top to land on.
Object& Breakable(Object& root, std::string name, const char* model, std::string tag) {
  root.name = std::move(name);
  root.tag = std::move(tag);
  kit::AddProp(root, model, kZero);
  root.Add<BoxCollider>().SetSize({1.2f, 1.3f, 1.2f}).SetCenter({0, 0.65f, 0}).SetTrigger(true);
  root.Add<Destroyer>();
  root.Add<RandomPowerUpSelect>();
  return root;
}

void JumpPad(Object& root) {
  root.name = "Pf_Pad";
  root.tag = "DoubleJump";
  kit::AddProp(root, "Runner/Pad", kZero);
  root.Add<BoxCollider>().SetSize({2.2f, 0.5f, 2.2f}).SetCenter({0, 0.25f, 0}).SetTrigger(true);
  root.Add<DoubleJumpMover>();
  root.Add<Destroyer>();
}

/// Waits on the road until the player comes within reach, then drives at it.
void WaitingCar(Object& root, const char* model) {
  Solid(root, "Pf_CarBlocker", model, {2.1f, 2.1f, 4}, {0, 1.05f, 0}, "MoveCar");
  auto& mover = root.Add<MoveAndRotate>();
  // The speed is set now but has no effect while the mover is disabled; MoveCar gets the mover
  // below in order to start it.
  mover.velocity = -kForward * 12.f;
  mover.SetEnabled(false);
  // The trigger needs an object and tag of its own, apart from the car's body. It is 40 long
  // around z = -25, so it covers -45 to -5, on the side toward which the car will drive.
  Object& reach = root.AddChild("Reach");
  reach.tag = "Undefined";
  // As near as a cart starts to roll: from farther it would meet the player inside the group before it.
  reach.Add<BoxCollider>().SetSize({2, 3, 40}).SetCenter({0, 1.5f, -25}).SetTrigger(true);
  reach.Add<MoveCar>().mover = mover;
}

using Builder = std::function<void(Object&)>;

// Any road that is neither Rail nor Forest gets the town's obstacles, so a new road needs its own
// branches here.
Builder ObstacleOf(const std::string& road, int kind) {
  const bool rail = road == "Rail", forest = road == "Forest";
  switch (kind) {
    case kJumpOver:
      if (forest)
        return [](Object& o) { Solid(o, "Pf_Log", "Runner/Log", {2.2f, 0.85f, 0.8f}, {0, 0.42f, 0}); };
      if (rail)
        return [](Object& o) { Solid(o, "Pf_Hurdle", "Runner/Hurdle", {2.2f, 0.9f, 0.3f}, {0, 0.45f, 0}); };
      return [](Object& o) {
        Solid(o, "Pf_Barricade", "Runner/Barricade", {2.2f, 0.9f, 0.5f}, {0, 0.45f, 0});
      };
    // The gap below is the centre less half the height: 1.55 under the branch, 1.5 under the gate
    // and 1.35 under the banner, the lowest.
    case kRollUnder:
      if (forest)
        return [](Object& o) { Solid(o, "Pf_Branch", "Runner/Branch", {2.2f, 1.3f, 0.6f}, {0, 2.2f, 0}); };
      if (rail)
        return [](Object& o) { Solid(o, "Pf_Gate", "Runner/Gate", {2.2f, 1.2f, 0.3f}, {0, 2.1f, 0}); };
      return [](Object& o) { Solid(o, "Pf_Banner", "Runner/Banner", {2.2f, 1.4f, 0.3f}, {0, 2.05f, 0}); };
    case kBlocker:
      if (forest)
        return [](Object& o) {
          Solid(o, "Pf_BoulderBlocker", "Runner/Boulder", {2.2f, 2.6f, 2.2f}, {0, 1.3f, 0});
        };
      if (rail)
        return [](Object& o) {
          // At 14 long, the train reaches 7 before and behind its origin, far more than the other
          // blockers.
          Solid(o, "Pf_TrainBlocker", "Runner/TrainRed", {2.3f, 3.3f, 14}, {0, 1.65f, 0});
        };
      return [](Object& o) {
        Solid(o, "Pf_ParkedBlocker", "Runner/CarGreen", {2.1f, 2.1f, 4}, {0, 1.05f, 0});
      };
    case kMovingBlocker:
      if (forest) {
        return [](Object& o) {
          Solid(o, "Pf_RollingBlocker", "Runner/Boulder", {2.2f, 2.6f, 2.2f}, {0, 1.3f, 0});
          o.Add<RocketMoving>().speed = 6;
        };
      }
      if (rail) {
        return [](Object& o) {
          Solid(o, "Pf_TrainCartBlocker", "Runner/Cart", {2.1f, 1.7f, 2.5f}, {0, 0.85f, 0});
          o.Add<ObstacleMoving_Cart>().speed = 8;
        };
      }
      return [](Object& o) { WaitingCar(o, "Runner/CarYellow"); };
    case kBarrel: return [](Object& o) { Breakable(o, "Pf_Barrel", "Runner/Barrel", "Barrel"); };
    case kPot: return [](Object& o) { Breakable(o, "Pf_Pot", "Runner/Pot", "Pots"); };
    case kPad: return JumpPad;
    default: return {};
  }
}

}  // namespace

void RegisterRoadThings() {
  for (const RoadStyle& road : RoadStyles()) {
    // Starting past kEmpty leaves the empty lane without a template, and keeps ObstacleOf from
    // returning its empty default builder.
    for (int kind = kJumpOver; kind < kObstacleKinds; ++kind)
      Template::Register(road.obstacles[kind], ObstacleOf(road.name, kind));
  }
}

}  // namespace vornly::content
