#pragma once

#include <functional>

#include "engine/scene/component.h"

/// The runner's use of the app's advert manager. Everything here is safe without one.
namespace vornly::runner::Adverts {

bool RewardedVideoReady();
bool RewardedAdReady();
bool InterstitialReady();
bool VideoReady();

/// The second network's rewarded placement. `paid` runs when it completes, and also when it fails to show;
/// `skipped` when the player skips it.
void ShowRewardedVideo(Component& owner, std::function<void()> paid, std::function<void()> skipped = {});
/// The first network's rewarded advert; `closed` runs once, when it closes, whether or not it paid.
void ShowRewardedAd(Component& owner, std::function<void(bool paid)> closed);

}  // namespace vornly::runner::Adverts
