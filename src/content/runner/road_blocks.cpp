/*
 * Registers a template for each road style and block number; when built, it gives a 30-unit
 * stretch of road with ground, a collider and scenery down both verges. RegisterRoadTemplates
 * drives the rest: DressingOf chooses models and distances for the road, Dress scatters them from
 * a seed fixed by the block, and AddStream adds water for Forest alone. BlockName makes the key
 * for registering, and the road scene finds blocks through it too.
 */
#include "content/kit/scenery.h"
#include "content/runner/road_style.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "runner/track/movers.h"

namespace vornly::content {
namespace {

using namespace runner;

// The road scene spaces its blocks by a literal 30 of its own, so a new length here must go there
// too, or blocks overlap or leave gaps.
constexpr float kBlockLength = 30;
constexpr float kSceneryReach = 115;  // trees and houses beyond this are lost in the fog

struct Dressing {
  std::vector<const char*> far, near;
  float near_x, far_x;  // how far from the middle of the road they stand
  int near_count, far_count;
};

// A road that is neither Forest nor Town gets the last mix. The values follow the order of the
// fields: far models come before near ones, but near distance and count before far.
Dressing DressingOf(const RoadStyle& road) {
  if (road.name == "Forest") {
    return {{"Nature/Pine", "Nature/RoundTree", "Nature/Birch", "Nature/AppleTree"},
            {"Nature/Bush", "Nature/Mushroom", "Nature/Stump", "Nature/FlowerRed", "Nature/FlowerYellow",
             "Nature/Rock"},
            6.5f,
            9.f,
            6,
            7};
  }
  if (road.name == "Town") {
    return {{"Runner/HouseCream", "Runner/HouseBlue", "Nature/RoundTree"},
            {"Runner/Lamp", "Nature/Bush", "Nature/FlowerWhite"},
            8.6f,
            13.f,
            3,
            3};
  }
  return {{"Nature/Pine", "Nature/RoundTree", "Runner/HouseCream"},
          {"Runner/Signal", "Nature/Bush", "Nature/Rock", "Nature/FlowerYellow"},
          6.8f,
          11.f,
          3,
          4};
}

void Dress(Object& block, const RoadStyle& road, int seed) {
  Dressing dressing = DressingOf(road);
  // Block 2 of Town starts from 2 * 31 + 4 = 66, the same whenever it is built.
  Random random(seed * 31 + static_cast<int>(road.name.size()));
  Object& scenery = block.AddChild("Scenery");
  const auto place = [&](const char* model, float x, float z, float yaw, float scale) {
    Object& prop = kit::AddProp(scenery, model, {x, 0, z}, yaw, scale);
    for (const Ref<MeshRenderer>& renderer : prop.GetAllInChildren<MeshRenderer>()) {
      renderer->draw_distance = kSceneryReach;
      renderer->casts_shadows = false;
    }
  };
  for (const float side : {-1.f, 1.f}) {
    for (int i = 0; i < dressing.near_count; ++i) {
      // One piece goes in each equal slot, away from the slot's ends, so neighbours keep a gap.
      // With 3 pieces a slot is 10 long: the first lies from -13 to -7, the second from -3 to 3.
      const float z = -kBlockLength / 2 + kBlockLength * (i + random.Range(0.2f, 0.8f)) / dressing.near_count;
      place(random.Pick(dressing.near), side * (dressing.near_x + random.Range(0.f, 1.5f)), z,
            road.name == "Town" && side > 0 ? 180.f : random.Range(0.f, 360.f), random.Range(0.8f, 1.2f));
    }
    for (int i = 0; i < dressing.far_count; ++i) {
      const float z = -kBlockLength / 2 + kBlockLength * (i + random.Range(0.1f, 0.9f)) / dressing.far_count;
      // The slot decides this, not the model picked: of Town's 3 far slots, 0 and 1 stay within a
      // unit of far_x, while slot 2 may stray 12.
      const bool house = road.name == "Town" && i % 3 != 2;
      place(random.Pick(dressing.far), side * (dressing.far_x + random.Range(0.f, house ? 1.f : 12.f)), z,
            house ? (side > 0 ? -90.f : 90.f) : random.Range(0.f, 360.f), random.Range(1.1f, 1.6f));
    }
  }
}

/// A strip of water along the verge, its texture repeating along the block.
const Asset<Mesh>& StreamMesh() {
  static const Asset<Mesh> mesh = [] {
    // 30 / 1.2 makes 25 repeats, so one repeat covers a square of 1.2 by 1.2.
    constexpr float kHalfWidth = 0.6f, kRepeats = kBlockLength / (2 * kHalfWidth);
    MeshData data;
    for (const float z : {-kBlockLength / 2, kBlockLength / 2}) {
      for (const float x : {-kHalfWidth, kHalfWidth}) {
        data.positions.push_back({x, 0, z});
        data.normals.push_back(kUp);
        data.uvs.push_back({x > 0 ? 1.f : 0.f, z > 0 ? kRepeats : 0.f});
      }
    }
    data.indices = {0, 2, 1, 1, 2, 3};
    return Mesh::Create(std::move(data));
  }();
  return mesh;
}

/// A stream that runs beside the forest path, flowing toward the player.
void AddStream(Object& block) {
  // Above the dip of the verge; where it rises, the grass is the stream's bank.
  Object& stream = block.AddChild("Stream", {5.8f, 0.13f, 0});
  static const Asset<Material> water =
      Material::Create({.texture = Texture::Load("Runner/Pictures/Stream"), .repeats = true, .gloss = 0.6f});
  MeshRenderer& renderer = AddMesh(stream, StreamMesh(), water);
  renderer.casts_shadows = false;
  renderer.draw_distance = kSceneryReach;
  stream.Add<ScrollingUv>().uvAnimationRate = {0, -0.6f};
}

}  // namespace

std::string BlockName(const RoadStyle& road, int index) {
  return fmt::format("Runner/{}/Block{}", road.name, index);
}

void RegisterRoadTemplates() {
  for (const RoadStyle& road : RoadStyles()) {
    for (int i = 0; i < kBlocksPerRoad; ++i) {
      // The builder may run after this loop is over: i is copied, but road is a reference, so the
      // list from RoadStyles must outlive the templates.
      Template::Register(BlockName(road, i), [&road, i](Object& block) {
        kit::AddProp(block, road.ground, kZero).GetInChildren<MeshRenderer>()->casts_shadows = false;
        // A centre half the height below zero puts the top face at y = 0.
        block.Add<BoxCollider>().SetSize({12, 1, kBlockLength}).SetCenter({0, -0.5f, 0});
        block.Add<groundDestroyer>();
        Dress(block, road, i);
        if (road.name == "Forest") AddStream(block);
      });
    }
  }
}

}  // namespace vornly::content
