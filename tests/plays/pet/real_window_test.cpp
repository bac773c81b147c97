#include <gmock/gmock.h>

#include <cstring>
#include <ranges>

#include "engine/core/json.h"
#include "plays/pet/speech.h"
#include "support/temp_folder.h"

namespace vornly::testing {
namespace {

namespace fs = std::filesystem;

/// Runs the real program, with files in place of the microphone and the speaker.
class RealWindowTest : public ::testing::Test {
 protected:
  /// The shell finds the program in $game, and starts in the folder.
  int Run(const std::string& script) {
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "vornly";
    EXPECT_FALSE(WriteFileSafely(folder.path() / "script", script));
    return std::system(
        fmt::format("cd {} && game={} bash script 2>errors", folder.path().string(), game.string()).c_str());
  }
  std::string Read(const char* name) const { return ReadFile(folder.path() / name).value_or(""); }
  /// What the scripts wrote to the error stream, but for the display wrapper's own words: under load it can
  /// fail to tidy its temporary folder.
  std::string GameErrors() const {
    std::string errors;
    for (const auto line : std::views::split(Read("errors"), '\n')) {
      const std::string_view text(line.begin(), line.end());
      if (!text.empty() && !text.starts_with("xvfb-run:")) errors.append(text).append("\n");
    }
    return errors;
  }

  TempFolder folder;
};

TEST_F(RealWindowTest, SpeechGoesInAndComesOutThroughTheDevicesAndASignalEndsItCleanly) {
  const AudioClip speech = Speech(folder.path());
  // The speaker's file is watched for a second burst of sound after the greeting, and for the quiet after it.
  ASSERT_EQ(Run(R"(
    sox speech.wav -t f32 -r 44100 microphone.raw pad 2 0
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN=microphone.raw SDL_DISKAUDIOFILE=speaker.raw
    xvfb-run -a bash -c '
      $game --data-dir data --scene MainScene --size 240x400 --shader-level 40 &
      loud() { tail -c 700000 speaker.raw 2>/dev/null | tr -d "\0" | head -c 1000 | wc -c | grep -qx 1000; }
      await() { for _ in $(seq 1200); do eval "$1" && return; sleep 0.1; done; }
      await loud; await "! loud"; await loud; await "! loud"
      kill -TERM $! && wait $!')"),
            0)
      << Read("errors");

  const std::string raw = Read("speaker.raw");
  AudioClip heard{.channels = 2, .samples = std::vector<float>(raw.size() / 8 * 2)};
  std::memcpy(heard.samples.data(), raw.data(), heard.samples.size() * sizeof(float));
  const auto answer = LoudSpan(heard, LoudSpan(heard).value().begin + 2.5f);
  ASSERT_TRUE(answer);
  EXPECT_NEAR(SemitonesBetween(speech, heard, *answer), 6, 0.6f);
  EXPECT_EQ(Json::Parse(Read("data/settings.json"))["MixerName"].As<std::string>(), "Child");
}

// From the first scene on, through loading and into the pet: every size, and hidden and shown again.
TEST_F(RealWindowTest, ResizingHidingAndShowingTheWindowAtAnyMomentIsHarmless) {
  ASSERT_EQ(Run(R"(
    export SDL_AUDIODRIVER=dummy
    xvfb-run -a -s "-screen 0 2600x2600x24" bash -ec '
      $game --data-dir data --size 240x400 --shader-level 40 &
      for _ in $(seq 300); do window=$(xdotool search --name "^Vornly" | head -n 1); [[ -z $window ]] || break; sleep 0.1; done
      for size in "360 640" "1080 2400" "1200 1600" "480 800" "800 480" "170 170"; do
        xdotool windowsize $window $size; sleep 0.5
        xdotool windowunmap $window; sleep 0.3; xdotool windowmap $window; sleep 0.5
        xwininfo -id $window | grep -q "Map State: IsViewable"
      done
      kill -0 $! && kill -TERM $! && wait $!')"),
            0)
      << Read("errors");
  EXPECT_THAT(GameErrors(), ::testing::Not(::testing::HasSubstr("rror")));
}

// Installed, it runs from another folder with the assets it was installed with, and the desktop knows it.
TEST_F(RealWindowTest, TheInstalledGameFindsItsAssetsFromAnyFolder) {
  ASSERT_EQ(Run(R"sh(
    set -e
    cmake --install "$(dirname $game)" --prefix prefix >/dev/null
    test -s prefix/share/applications/vornly.desktop && test -s prefix/share/icons/hicolor/256x256/apps/vornly.png
    mkdir elsewhere && cd elsewhere
    SDL_AUDIODRIVER=dummy xvfb-run -a bash -ec '
      ../prefix/bin/vornly --data-dir ../data --scene Meadow --size 240x400 --shader-level 40 &
      sleep 8; kill -TERM $! && wait $!')sh"),
            0)
      << Read("errors");
  EXPECT_THAT(GameErrors(), ::testing::Not(::testing::HasSubstr("rror")));
  EXPECT_THAT(Read("prefix/share/applications/vornly.desktop"), ::testing::HasSubstr("Exec=vornly"));
}

TEST_F(RealWindowTest, WhatKeepsItFromStartingIsSaidInOneLine) {
  for (const auto& [command, hint] : {std::pair{"env -u DISPLAY -u WAYLAND_DISPLAY $game", "display"},
                                      {"VK_ICD_FILENAMES=none xvfb-run -a $game", "Vulkan"},
                                      {"cp $game lost && xvfb-run -a ./lost", "assets"},
                                      {"$game --size big", "--size"}}) {
    EXPECT_NE(Run(fmt::format("{} --data-dir data >&2", command)), 0) << command;
    const std::string errors = GameErrors();
    EXPECT_THAT(errors, ::testing::HasSubstr(hint));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  }
}

}  // namespace
}  // namespace vornly::testing
