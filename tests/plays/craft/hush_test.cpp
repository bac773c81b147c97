#include "craft/core/save/player_data.h"
#include "engine/audio/audio.h"
#include "plays/craft/craft_play_test.h"
#include "support/sound_analysis.h"

namespace vornly::testing {
namespace {

// The pause menu's speaker silences everything: the crackle of a fire, the crickets of the night and the
// buttons' clicks, and brings it all back.
TEST_F(CraftPlayTest, TheSpeakerButtonHushesEverySoundAndBringsItBack) {
  Launch("Meadow");
  Wait(1);
  PlayerData::Get().day_time = 23;
  FireBeside();
  const auto heard = [&](const std::string& taps) {
    Audio::StartRecording();
    Play(taps + "wait 3");
    return Peak(Audio::Recording());
  };
  // Each of them clicks.
  const std::string buttons =
      "tap Resume\nwait 0.5\ntap Craft\nwait 0.5\ntap Category1\nwait 0.5\ntap Recipe1\nwait 0.5\n"
      "tap Make\nwait 0.5\ntap Craft\nwait 0.5\ntap Pause\nwait 0.5\n";
  EXPECT_GT(heard(""), 0.05f);

  Play("tap Pause\nwait 0.5\ntap Speaker\nwait 0.3");
  EXPECT_LT(heard(buttons), 0.001f) << "hushed";

  Play("tap Speaker\nwait 0.3");
  EXPECT_GT(heard("tap Resume\nwait 0.5\n"), 0.05f) << "back";
}

}  // namespace
}  // namespace vornly::testing
