#include "engine/audio/audio.h"
#include "engine/core/file.h"
#include "plays/play_test.h"

namespace vornly::testing {
namespace {

// Each button of the map and its panels clicks once. One that is silent, or that sounds the kit's click and
// the runner's at once, stands out from the rest.
TEST_F(PlayTest, EachOfTheMapsButtonsClicksOnce) {
  ASSERT_FALSE(WriteFileSafely(data_folder.path() / "settings.json", R"({"MusicOn": 0})"));
  options.record = true;
  Launch("SelectScene");
  Wait(2);
  const auto loudest = [&](std::string_view name) {
    Audio::StartRecording();
    Tap(name);
    Wait(0.6f);
    float peak = 0;
    for (const float sample : Audio::Recording().samples) peak = std::max(peak, std::abs(sample));
    return peak;
  };
  const float click = loudest("Shop");
  ASSERT_GT(click, 0.05f);
  for (const char* name :
       {"Shop/Close", "Upgrades", "Upgrades/Close", "Missions", "Missions/Close", "Settings",
        "Settings/Close", "Family", "Family/Close", "Next", "Unlock", "MapNotEnough/Close", "Previous"}) {
    EXPECT_NEAR(loudest(name), click, click * 0.1f) << name;
  }
}

}  // namespace
}  // namespace vornly::testing
