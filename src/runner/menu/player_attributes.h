#pragma once

#include "engine/scene/object.h"

namespace vornly::runner {

/// One character's card: levels of its four powers, bought with coins or, the first, with a video.
class PlayerAttributes : public Component {
 public:
  int PlayerTag = 0;
  std::vector<Ref<Object>> magnetFill, multiplierFill, flyFill, JumpFill;  // one mark a level
  Ref<Object> magnetBuy, multiplierBuy, flyBuy, JumpBuy;
  Ref<Object> magnetFree, multiplierFree, flyFree, JumpFree;
  Ref<Object> UnlockImg, UnSufficentCoins;
  int magnetLevel = 0, multiplierLevel = 0, flyLevel = 0, JumpLevel = 0;
  std::string rewardStr;

  /// With "Magnet", "Multi", "Fly" or "Jump".
  void BuyButtonClicked(const std::string& power);
  void FreeVideoClicked(const std::string& power);

 private:
  struct Power {
    int* level;
    std::vector<Ref<Object>>* marks;
    Ref<Object>*buy, *free;
  };

  void OnEnable() override;
  std::optional<Power> Find(std::string_view power);
  std::string KeyOf(std::string_view power) const { return fmt::format("Player{}{}", PlayerTag, power); }
  void Show(const Power& power);
  void Grant(const std::string& power);
};

}  // namespace vornly::runner
