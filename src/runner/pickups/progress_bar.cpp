/*
 * Turns upgrade levels into the running time of four powers. OnStart reads the levels once from
 * the settings, and OnFrame drains the bar of each active power and calls the player's reset
 * method when it is empty. Those methods refill the bar and clear the indicator, which stops the
 * draining.
 */
#include "runner/pickups/progress_bar.h"

#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "runner/core/prefs.h"
#include "runner/core/tags.h"
#include "runner/player/player_controller.h"

namespace vornly::runner {
namespace {

/// Beyond this a bar stops draining.
constexpr int kEndlessLevel = 9;

}  // namespace

std::optional<float> ProgressBar::Duration(int level) {
  if (level >= kEndlessLevel) return std::nullopt;
  // Matches Drain, which takes (9 - level) * 0.02 from a full bar each second: level 4 gives 50 /
  // 5 = 10 seconds.
  return 50.f / static_cast<float>(kEndlessLevel - level);
}

int ProgressBar::LevelOf(std::string_view shop_key, std::string_view character_suffix) {
  // Builds keys such as Player2Magnet, so each character has upgrades of its own.
  const std::string character = fmt::format("Player{}{}", Prefs::Get("SelectPlayer", 0), character_suffix);
  // Stored levels may be anything; a bar drains at least as fast as at level 0.
  const int shop = std::clamp(Prefs::Get(shop_key, 1), 0, 1000);
  const int own = std::clamp(Prefs::Get(character, 0), 0, 1000);
  return shop + own;
}

void ProgressBar::OnStart() {
  if (Object* player = FindWithTag(kPlayerTag)) playerScript = player->Get<PlayerController>();
  MagnetValue = LevelOf("MagnetCount_Ingame", "Magnet");
  MultiplerValue = LevelOf("MultiplierCount_Ingame", "Multi");
  // A flight that never ended would never land.
  JetpackValue = std::min(LevelOf("FlyPower_Ingame", "Fly"), kEndlessLevel - 1);
  DoubleJumpValue = LevelOf("JumpPower_Ingame", "Jump");
}

bool ProgressBar::Drain(const Ref<Image>& bar, int level) {
  if (!bar) return false;
  if (level >= kEndlessLevel) return false;
  bar->fill_amount = glm::clamp(bar->fill_amount - Time::Delta() * (kEndlessLevel - level) * 0.02f, 0.f, 1.f);
  return bar->fill_amount <= 0;
}

void ProgressBar::OnFrame() {
  if (Time::Scale() == 0 || !playerScript) return;
  PlayerController& player = *playerScript;
  // The indicator is tested first, so the bar of an idle power isn't drained.
  if (player.isMagnetIndicator && Drain(magnetProgressBar, MagnetValue)) player.switchOffMagnet();
  if (player.isMultiplierIndicator && Drain(multiplierProgressBar, MultiplerValue))
    player.switchOffMultiplier();
  if (player.isFlyModeIndicator && Drain(flyModeProgressBar, JetpackValue)) player.JetPackPowerReset();
  if (player.isJumpModeIndicator && Drain(jumpModeProgressbar, DoubleJumpValue)) player.PowerJumpReset();
}

}  // namespace vornly::runner
