#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace vornly::testing {

inline constexpr float kFrame = 1 / 45.f;

/// The real engine, with no window, an empty scene and a data folder of its own.
class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(EngineOptions options = {}) : engine(WithDataFolder(std::move(options))) {}

  void RunFrames(int count = 1, bool draw = false) {
    for (int i = 0; i < count; ++i) engine.RunFrame(kFrame, draw);
  }
  void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

  LogCapture log;
  TempFolder data_folder;
  Engine engine;

 private:
  EngineOptions WithDataFolder(EngineOptions options) const {
    options.data_folder = data_folder.path();
    return options;
  }
};

}  // namespace vornly::testing
