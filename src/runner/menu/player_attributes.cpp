/*
 * Keeps the levels of four powers for one player tag in the settings and lets coins or a rewarded
 * video raise them. OnEnable loads and draws each level; a purchase and a video both end in Grant,
 * which raises, stores and redraws one. Find turns a power's name into pointers to its fields, so
 * one body serves all four.
 */
#include "runner/menu/player_attributes.h"

#include "runner/core/adverts.h"
#include "runner/core/prefs.h"
#include "runner/core/sound_controller.h"
#include "runner/menu/total_coins.h"

namespace vornly::runner {
namespace {

constexpr const char* kPowers[] = {"Magnet", "Multi", "Fly", "Jump"};

void SetActive(const Ref<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

std::optional<PlayerAttributes::Power> PlayerAttributes::Find(std::string_view power) {
  if (power == "Magnet") return Power{&magnetLevel, &magnetFill, &magnetBuy, &magnetFree};
  if (power == "Multi") return Power{&multiplierLevel, &multiplierFill, &multiplierBuy, &multiplierFree};
  if (power == "Fly") return Power{&flyLevel, &flyFill, &flyBuy, &flyFree};
  if (power == "Jump") return Power{&JumpLevel, &JumpFill, &JumpBuy, &JumpFree};
  return std::nullopt;
}

void PlayerAttributes::OnEnable() {
  for (const char* name : kPowers) {
    // Find knows all the names in kPowers, so its result is used unchecked; a name added there
    // needs a branch in Find.
    const Power power = *Find(name);
    *power.level = std::clamp(Prefs::Get(KeyOf(name)), 0, 1000);
    Show(power);
  }
}

void PlayerAttributes::Show(const Power& power) {
  // With five marks, level 0 offers the free button, levels 1 to 4 the buy button and level 5
  // neither.
  const int level = *power.level, most = static_cast<int>(power.marks->size());
  SetActive(*power.free, level == 0);
  SetActive(*power.buy, level > 0 && level < most);
  for (int i = 0; i < most; ++i) SetActive((*power.marks)[i], i < level);
}

void PlayerAttributes::BuyButtonClicked(const std::string& name) {
  PlaySound("Click");
  const auto power = Find(name);
  if (!power) return;
  // Each level held adds 1000 to the price: at level 3 a purse of 3001 buys and one of 3000 does
  // not.
  const int price = *power->level * 1000;
  // The purse must be above the price, and the price is then paid in full.
  if (TotalCoins::getCoinCount() <= price || !TotalCoins::SubtractCoins(price)) {
    SetActive(UnSufficentCoins, true);
    return;
  }
  Grant(name);
}

void PlayerAttributes::Grant(const std::string& name) {
  const auto power = Find(name);
  if (!power) return;
  *power->level = std::min(*power->level + 1, 1000);
  Settings::SetInt(KeyOf(name), *power->level);
  Show(*power);
}

void PlayerAttributes::FreeVideoClicked(const std::string& name) {
  PlaySound("Click");
  if (!Adverts::RewardedVideoReady()) return;
  rewardStr = name;
  Adverts::ShowRewardedVideo(
      *this, [this] { Grant(rewardStr); }, [this] { Grant(rewardStr); });
}

}  // namespace vornly::runner
