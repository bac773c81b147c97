#include "drive/monkey.h"

#include "engine/scene/scenes.h"
#include "plays/play_test.h"

namespace vornly::testing {
namespace {

constexpr const char* kModeNames[] = {"Fill", "Empty", "Fail", "Off"};
constexpr const char* kScenes[] = {"StartScene", "MainScene", "PuzzleMenu", "PuzzleGame", "Meadow", "Cave"};

class MonkeyTest : public PlayTest, public ::testing::WithParamInterface<std::tuple<const char*, AdsMode>> {};

// A child's hands anywhere, with any adverts: nothing logs an error, and every screen leaves a way on.
TEST_P(MonkeyTest, RandomHandsBreakNothingAndLeaveAWayOut) {
  const auto [scene, ads] = GetParam();
  options.game.ads = ads;
  options.game.engine.seed =
      static_cast<int64_t>(std::hash<std::string_view>{}(scene) % 1000) + static_cast<int>(ads);
  Launch(scene);
  drive::RunMonkey(*driver, 60);
  // A fade or a load may be under way: give it time to settle before asking for a control.
  EXPECT_TRUE(Until([] { return !drive::ListTargets().empty(); }, 10)) << Scenes::ActiveName();
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest,
                         ::testing::Combine(::testing::ValuesIn(kScenes),
                                            ::testing::Values(AdsMode::Fill, AdsMode::Empty, AdsMode::Fail,
                                                              AdsMode::Off)),
                         [](const auto& run) {
                           return std::string(std::get<0>(run.param)) +
                                  kModeNames[static_cast<int>(std::get<1>(run.param))];
                         });

}  // namespace
}  // namespace vornly::testing
