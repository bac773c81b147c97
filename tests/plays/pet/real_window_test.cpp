#include <gmock/gmock.h>

#include <cstring>
#include <ranges>
#include <sstream>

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

/// Taps Craft in the pet's meadow, then the pause button and Save, then the way back to the pet, and Craft
/// once more: each where the game's own list of controls says it is in the window as it now lies. After each
/// turn the window's corner, size and the shape it should have go to "placed".
constexpr char kTurnPlay[] = R"sh(
  set -euo pipefail
  drive=$(dirname $game)/vornly-drive
  # Fractions of the screen from its bottom-left corner; the pause menu's choices show once it is open.
  spot() { printf "wait 1\n$2list\n" | $drive --data-dir spots --scene $1 --no-draw - | awk -v n=$3 '$1 == n {print $2, $3; exit}'; }
  export craft=$(spot MainScene "" Craft) pause=$(spot Meadow "" Pause)
  export save=$(spot Meadow "tap Pause\nwait 1\n" Save) back=$(spot Meadow "tap Pause\nwait 1\n" Exit)
  cat >play <<'END'
    $game --data-dir data --scene MainScene --shader-level 40 &
    for _ in $(seq 300); do window=$(xdotool search --name "^Vornly" | head -n 1); [[ -z $window ]] || break; sleep 0.1; done
    place() { eval "$(xdotool getwindowgeometry --shell $window)"; }
    shape() { place; ((WIDTH > HEIGHT)) && echo landscape || echo portrait; }
    tap() {
      place
      xdotool mousemove $(awk -v f="$1" -v x=$X -v y=$Y -v w=$WIDTH -v h=$HEIGHT \
        'BEGIN { split(f, s, " "); printf "%d %d", x + s[1] * w, y + (1 - s[2]) * h }') click 1
    }
    # A tap that comes while a scene still loads is lost, so each is tried again until it shows.
    turn() {
      for _ in $(seq 4); do
        tap "$1"
        for _ in $(seq 200); do [[ $(shape) == $2 ]] && break 2; sleep 0.1; done
      done
      sleep 1 && place && echo $X $Y $WIDTH $HEIGHT $2 >>placed
    }
    save() {
      for _ in $(seq 20); do [[ -s data/player.quarrow ]] && return; tap "$pause"; sleep 1; tap "$save"; sleep 1; done
    }
    sleep 5
    turn "$craft" landscape; save; turn "$back" portrait; sleep 3; turn "$craft" landscape
    kill -TERM $! && wait $!
END
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${display}x24" bash -e play
)sh";

/// A display of this size, in pixels.
class WindowTurnTest : public RealWindowTest, public ::testing::WithParamInterface<IVec2> {};

// The window turns to landscape and back again wholly on the display, in its new shape, and the buttons at
// its edges answer a finger where they now show.
TEST_P(WindowTurnTest, TurningTheWindowKeepsItWhollyOnTheDisplayWithItsButtonsWhereTheyShow) {
  const IVec2 display = GetParam();
  ASSERT_EQ(Run(fmt::format("display={}x{}\n{}", display.x, display.y, kTurnPlay)), 0) << Read("errors");
  EXPECT_TRUE(fs::exists(folder.path() / "data/player.quarrow")) << "the pause menu's Save was not reached";
  EXPECT_THAT(GameErrors(), ::testing::Not(::testing::HasSubstr("rror")));

  std::istringstream placed(Read("placed"));
  std::vector<std::string> shapes;
  for (IVec2 corner, size; placed >> corner.x >> corner.y >> size.x >> size.y >> shapes.emplace_back();) {
    SCOPED_TRACE(fmt::format("{} at ({}, {}), {} x {}", shapes.back(), corner.x, corner.y, size.x, size.y));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(corner, IVec2{0})) &&
                glm::all(glm::lessThanEqual(corner + size, display)));
    EXPECT_NEAR(static_cast<float>(size.x) / size.y, shapes.back() == "landscape" ? 800.f / 480 : 480.f / 800,
                0.01f);
  }
  shapes.pop_back();
  EXPECT_THAT(shapes, ::testing::ElementsAre("landscape", "portrait", "landscape"));
}

// A square desktop, and one a phone's size.
INSTANTIATE_TEST_SUITE_P(Displays, WindowTurnTest, ::testing::Values(IVec2{800, 800}, IVec2{480, 800}),
                         [](const auto& display) {
                           return fmt::format("{}x{}", display.param.x, display.param.y);
                         });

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
