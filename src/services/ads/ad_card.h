#pragma once

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace vornly {

/// A full-screen advert of the local networks.
class AdCard : public Component {
 public:
  float seconds = 0;  // above 0 it closes by itself after so long, and counts as watched

  /// A video's progress, from 0 to 1, each frame.
  Event<float> Progressed;
  /// Says whether a video was watched to its end.
  Event<bool> Closed;

  static AdCard& Show(const Template& look, Object& parent, bool pause_game);
  void Close();

 private:
  void OnFrame() override;
  void OnDestroy() override;

  float elapsed_ = 0;
  bool pauses_game_ = false;
};

}  // namespace vornly
