/*
 * Acts out loading and showing with short routines, which answer only after a wait. `loaded_` ties
 * them together: `Fetch` adds a placement when there is stock, and `Show` takes it out again.
 */
#include "services/ads/local_video_network.h"

#include "services/ads/ad_card.h"

namespace vornly {

void LocalVideoNetwork::Initialize(const Options&, Outcome done) { StartRoutine(StartUp(std::move(done))); }

void LocalVideoNetwork::Load(const std::string& placement, Outcome done) {
  StartRoutine(Fetch(placement, std::move(done)));
}

void LocalVideoNetwork::Show(const std::string& placement, VideoListener listener) {
  // Erased whatever the stock, so a failed showing uses the placement up too. One that was never
  // loaded leads to `failed`.
  const bool was_loaded = loaded_.erase(placement) > 0;
  StartRoutine(Play(was_loaded && ads.stock == LocalAds::Stock::Filled, std::move(listener)));
}

Routine LocalVideoNetwork::StartUp(Outcome done) {
  co_await RealSeconds(LocalAds::kStartSeconds);
  initialized_ = true;
  done("");
}

Routine LocalVideoNetwork::Fetch(std::string placement, Outcome done) {
  co_await RealSeconds(LocalAds::kLoadSeconds);
  const bool has_one = ads.stock != LocalAds::Stock::Empty;
  if (has_one) loaded_.insert(placement);
  done(has_one ? "" : LocalAds::kNoFill);
}

Routine LocalVideoNetwork::Play(bool can_show, VideoListener listener) {
  if (can_show) {
    AdCard::Show(ads.video, object(), true).Closed.Add(this, [listener](bool watched) {
      if (listener.owner && listener.finished)
        listener.finished(watched ? VideoEnding::Completed : VideoEnding::Skipped);
    });
  }
  // Keeps `started` and `failed` from being called inside `Show`; the owner may go during the
  // wait, hence the check after it.
  co_await NextFrame();
  if (!listener.owner) co_return;
  if (can_show && listener.started) listener.started();
  if (!can_show && listener.failed) listener.failed(LocalAds::kShowFailure);
}

}  // namespace vornly
