#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "drive/script.h"
#include "drive/targets.h"
#include "engine/scene/scenes.h"
#include "support/child_process.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace vornly::testing {

/// The whole game, played through real input, with a data folder of its own. What cannot be done throws,
/// which fails the test, and so does a logged error that nobody took. Link `drive` to use it.
class PlayTest : public ::testing::Test {
 protected:
  PlayTest() {
    options.game.engine.data_folder = data_folder.path();
    options.draw = false;
  }

  /// Starts the game, in a scene or else from the beginning. Set `options` first.
  void Launch(std::string scene = "") {
    options.game.scene = std::move(scene);
    driver.emplace(options);
  }

  /// One launch from start to exit, in a process of its own, so that only the data folder outlives it. Any
  /// number of these may come before a `Launch`, and none after.
  void LaunchAndQuit(std::string scene, const std::function<void()>& play) {
    RunInChildProcess([&] {
      Launch(std::move(scene));
      play();
      driver.reset();
      EXPECT_EQ(log.TakeErrors(), 0);
    });
  }

  /// Lines of a script. Answers what they print.
  std::string Play(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream output;
    drive::RunScript(driver.value(), script, output);
    return output.str();
  }

  void Tap(std::string_view name) { driver->Tap(drive::ScreenPositionOf(name)); }
  void TapWorld(Vec3 position) { driver->Tap(drive::ScreenPositionOf(position)); }
  void Wait(float seconds) { driver->Wait(seconds); }
  [[nodiscard]] bool Until(const std::function<bool()>& condition, float seconds = drive::Driver::kPatience) {
    return driver->Until(condition, seconds);
  }
  static bool IsActive(std::string_view name) { return !drive::FindActive(name).empty(); }

  LogCapture log;
  TempFolder data_folder;
  drive::DriverOptions options;
  std::optional<drive::Driver> driver;
};

}  // namespace vornly::testing
