#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/engine.h"

namespace vornly::drive {

/// What a run has been through, and what it cost.
class Figures {
 public:
  void AddFrame(const FrameCost& cost);
  void AddScene(std::string name) { scenes_.push_back(std::move(name)); }
  void ForgetFrameTimes();

  /// All that were entered, in order.
  const std::vector<std::string>& scenes() const { return scenes_; }
  Json ToJson() const;

 private:
  std::vector<std::string> scenes_;
  std::vector<double> frame_ms_, logic_ms_;
  double longest_load_ms_ = 0;
  int frames_ = 0;
  int pipelines_seen_ = 0, late_pipelines_ = 0;
  bool follows_load_ = true;
};

}  // namespace vornly::drive
