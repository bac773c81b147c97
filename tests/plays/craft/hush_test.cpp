#include "craft/core/save/player_data.h"
#include "engine/audio/audio.h"
#include "plays/craft/craft_play_test.h"
#include "support/sound_analysis.h"

namespace vornly::testing {
namespace {

// The pause menu's speaker silences everything, the crackle of a fire and the crickets of the night too, and
// brings it all back.
TEST_F(CraftPlayTest, TheSpeakerButtonHushesEveryLoopAndBringsItBack) {
  Launch("Meadow");
  Wait(1);
  PlayerData::Get().day_time = 23;
  FireBeside();
  const auto heard = [&] {
    Audio::StartRecording();
    Wait(3);
    return Peak(Audio::Recording());
  };
  EXPECT_GT(heard(), 0.05f);

  Play("tap Pause\nwait 0.5\ntap Speaker\nwait 0.3\ntap Resume\nwait 0.5");
  EXPECT_LT(heard(), 0.001f) << "hushed";

  Play("tap Pause\nwait 0.5\ntap Speaker\nwait 0.3\ntap Resume\nwait 0.5");
  EXPECT_GT(heard(), 0.05f) << "back";
}

}  // namespace
}  // namespace vornly::testing
