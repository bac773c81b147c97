#pragma once

#include "engine/ui/text.h"
#include "runner/screens/end_animal.h"

namespace vornly::runner {

/// The end menu: banks the run's coins, records the best distance, and counts the results up.
class GameEnd : public Component {
 public:
  enum class endMenuStates { coinCount, DistanceCount, BestScoreCount, showButtons, none };

  endMenuStates currentState = endMenuStates::none;
  float toreachCoins = 0, toreachDistance = 0, toreachBestScore = 0;
  float valueForCoins = 0, valueForDistance = 0, ValueForBestScore = 0;
  Ref<Text> finalCoins, finalScore, bestScore;
  Ref<Object> newBestScore_Image, buttonGroup;
  Ref<EndAnimal> animal;

  void ChangeScoreCount(int score);

 private:
  void OnStart() override;
  void OnFrame() override;
  void AdvertCadence();
};

}  // namespace vornly::runner
