#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/host/application.h"

/// What the whole app shares for as long as the process lives, and its settings.
namespace vornly::app::PlayerPrefsKey {

/// The pet scene that was left: every mini-game returns to it.
inline std::string BeforeScene = "MainScene";
/// As it was in the first scene.
inline Rect SafeArea{0, 0, 480, 800};
/// When a panel of the pet scene last closed.
inline float MoreCloseTime = 0;

/// A touch is over the interface, or comes so soon after a panel closed that it was meant for the panel.
bool IsMouseOverInterface();

inline Event<> OnCoinChange;
int GetGameCoins();
/// The purse never goes below 0.
void AddGameCoins(int coins);

inline int changeMoreNumber = 0;
inline int changeMoreShowAdsNumber = 0;
bool CanShowMore();

inline constexpr int kNoWeatherChosen = 11;
int WeatherID();
void SetWeatherID(int id);
bool IsAutoWeather();
void SetIsAutoWeather(bool automatic);

/// The store links of the family's apps, by build index.
const std::vector<std::string>& AnimalUrl();
/// An app's build index is the `PlayerType` of its animal; 0 for a title that is not in the family.
int GetBuildIndex(std::string_view title = Application::kTitle);

}  // namespace vornly::app::PlayerPrefsKey
