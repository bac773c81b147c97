/*
 * Wraps the stored settings in named functions that supply defaults and limits, and answers
 * whether a tap belongs to the interface. It also reads a list of apps from a resource, which two
 * lookups share.
 */
#include "app/shell/player_prefs_key.h"

#include <climits>

#include "engine/core/json.h"
#include "engine/host/settings.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "services/store/store.h"

namespace vornly::app::PlayerPrefsKey {
namespace {

struct Family {
  std::vector<std::string> titles, links;
};

const Family& TheFamily() {
  // Read once, on first use, and kept; a missing resource counts as an empty list.
  static const Family family = [] {
    Family read;
    Guarded([&] {
      const Json apps = Json::Parse(Resources::Read("Family", ".json").value_or("[]"));
      for (const Json& app : apps.items()) {
        read.titles.push_back(app["title"].As<std::string>());
        read.links.push_back(StoreLink(app["store_id"].As<std::string>()));
      }
    });
    return read;
  }();
  return family;
}

}  // namespace

bool IsMouseOverInterface() {
  // A panel that has just closed still counts as interface for half a second.
  if (Time::Now() - MoreCloseTime <= 0.5f) return true;
  const auto touches = Input::Touches();
  return !touches.empty() && Ui::IsPointerOver(touches[0].id);
}

int GetGameCoins() { return Settings::GetInt("GameCoins", 50); }

void AddGameCoins(int coins) {
  // The sum is made in 64 bits so that it cannot overflow before it is clamped: 50 coins less 80
  // leave 0.
  Settings::SetInt("GameCoins",
                   static_cast<int>(std::clamp<int64_t>(int64_t{GetGameCoins()} + coins, 0, INT_MAX)));
  OnCoinChange();
}

bool CanShowMore() {
  const int n = changeMoreShowAdsNumber;
  // The threshold grows in steps: 0 for n = 0, then 3, 6 and 10 for n = 1, 2 and 3.
  return changeMoreNumber >= (n == 0 ? 0 : (n + 1) * (n + 2) / 2);
}

int WeatherID() { return Settings::GetInt("WeatherID", kNoWeatherChosen); }

void SetWeatherID(int id) { Settings::SetInt("WeatherID", id); }

// Stored the other way round, so that it is on until the player chooses.
bool IsAutoWeather() { return Settings::GetInt("IsAutoWeather") == 0; }

void SetIsAutoWeather(bool automatic) { Settings::SetInt("IsAutoWeather", automatic ? 0 : 1); }

const std::vector<std::string>& AnimalUrl() { return TheFamily().links; }

int GetBuildIndex(std::string_view title) {
  const auto& titles = TheFamily().titles;
  const auto found = std::ranges::find(titles, title);
  // An unknown title gives 0, the same answer as the first title.
  return found == titles.end() ? 0 : static_cast<int>(found - titles.begin());
}

}  // namespace vornly::app::PlayerPrefsKey
