#pragma once

#include "engine/ui/text.h"

namespace vornly::runner {

class GameController;

/// Counts the run in, then starts it.
class CountDown : public Component {
 public:
  std::vector<std::string> CountDownTextures{"3", "2", "1", "GO!"};
  Ref<GameController> gameControllerScript;
  Ref<Object> hudParent;
  Ref<Text> label;
  float stepSeconds = 0.75f;  // real time
  int i = 0;

  void tweenPunch();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { Begin(); }
  void OnDestroy() override { Begin(); }
  void Begin();

  bool started_ = false, begun_ = false;
  float punch_ = 1;
};

/// Shows the best distance.
class BeatDistance : public Component {
 public:
  Ref<Text> DistanceLabel;

 private:
  void OnEnable() override;
};

}  // namespace vornly::runner
