#pragma once

#include "engine/ui/image.h"

namespace vornly::runner {

class PlayerController;

/// The four power-up timers, which drain their bars and end the power when one runs dry.
class ProgressBar : public Component {
 public:
  Ref<Image> magnetProgressBar, multiplierProgressBar, flyModeProgressBar, jumpModeProgressbar;
  Ref<PlayerController> playerScript;
  int MagnetValue = 0, MultiplerValue = 0, JetpackValue = 0, DoubleJumpValue = 0;

  /// Seconds of game time that a power of this level lasts; none for one that never ends.
  static std::optional<float> Duration(int level);
  /// What the upgrades add up to, from the settings.
  static int LevelOf(std::string_view shop_key, std::string_view character_suffix);
  static void Fill(const Ref<Image>& bar, float amount) {
    if (bar) bar->fill_amount = amount;
  }

 private:
  void OnStart() override;
  void OnFrame() override;
  /// True when the bar has just run dry.
  static bool Drain(const Ref<Image>& bar, int level);
};

}  // namespace vornly::runner
