#include "content/runner/road_style.h"
#include "engine/scene/template.h"
#include "runner/track/movers.h"
#include "runner/track/obstacle_generator.h"

namespace vornly::content {
namespace {

using namespace runner;

struct Stage {
  IVec3 lanes;
  Vec3 offsets;
};

struct Group {
  const char* name;
  std::vector<Stage> stages;
  bool randomized = false;
};

constexpr int J = kJumpOver, R = kRollUnder, B = kBlocker, M = kMovingBlocker, P = kPad, O = kEmpty;

/// Each leaves a way through: a lane to change to, or something to jump, roll under or break. Groups lie
/// 44 units apart, so nothing to jump or roll stands past 24: the next group may begin with a roll.
const std::vector<Group> kGroups{
    {"Hurdles", {{{J, O, J}, {0, 0, 0}}, {{O, R, O}, {0, 12, 0}}}},
    {"TrainAndHurdle", {{{B, O, J}, {0, 0, 4}}}},
    {"TwoTrains", {{{B, B, O}, {0, 2, 0}}, {{O, O, R}, {0, 0, 12}}}},
    {"Breakables", {{{kBarrel, kPot, kBarrel}, {0, 5, 0}}}},
    {"PadOverTrain", {{{P, B, O}, {0, 4, 0}}}},
    {"Gates", {{{R, R, R}, {0, 0, 0}}, {{J, O, J}, {22, 0, 22}}}},
    {"Movers", {{{M, O, B}, {0, 0, 2}}}},
    {"Zigzag", {{{J, R, J}, {0, 3, 0}}, {{O, J, O}, {0, 24, 0}}}},
    {"PotsAndTrain", {{{kPot, O, B}, {0, 0, 0}}, {{O, kBarrel, O}, {0, 10, 0}}}},
    // A drawn group keeps to one stage: drawn stages would share their 15 units, where thinning, which
    // counts a stage alone, cannot keep a lane open.
    {"Anything", {{{O, O, O}, {0, 0, 0}}}, true},
};

}  // namespace

void RegisterObstacleGroups() {
  for (const Group& group : kGroups) {
    Template::Register(fmt::format("EndTest/{}", group.name), [&group](Object& root) {
      auto& creator = root.Add<ObjectGroupCreator>();
      creator.isRandomized = group.randomized;
      for (const Stage& stage : group.stages) {
        creator.Objects.emplace_back(Vec3(stage.lanes), 0);
        creator.offSetZ.push_back(stage.offsets);
      }
      creator.End = root.AddChild("End");
      root.Add<Destroyer>().delay = 8;
    });
  }
}

}  // namespace vornly::content
