/*
 * Plays out an advert's life with timers and templates. `Request` makes the advert and starts a
 * routine that later marks it loaded or failed; `Show` then puts up a banner or a card, and
 * outcomes go through `CallBack` to the callback thread. Work for the main loop goes the other
 * way, through a locked list that `OnFrame` empties.
 */
#include "services/ads/local_display_network.h"

#include "services/ads/ad_card.h"

namespace vornly {

class LocalDisplayNetwork::LocalAdvert : public Advert {
 public:
  LocalAdvert(LocalDisplayNetwork& network, AdFormat format, AdCallbacks callbacks)
      : network_(network), format_(format), callbacks_(std::move(callbacks)) {}
  ~LocalAdvert() override {
    if (banner_) banner_->Destroy();
  }

  void FinishLoading() {
    loaded_ = network_->ads.stock != LocalAds::Stock::Empty;
    if (!loaded_) return network_->CallBack(callbacks_.failed_to_load, LocalAds::kNoFill);
    network_->CallBack(callbacks_.loaded);
  }

  bool isLoaded() const override { return loaded_; }

  void Show() override {
    if (!loaded_) return;
    if (format_ == AdFormat::Interstitial || format_ == AdFormat::Rewarded) {
      // Cleared before the outcome is known, so even a showing that fails uses the advert up.
      loaded_ = false;
      return network_->ShowFullScreen(format_, callbacks_);
    }
    const LocalAds& ads = network_->ads;
    // A second `Show` while the banner is up adds no other.
    if (ads.stock == LocalAds::Stock::FailsToShow || banner_) return;
    banner_ = (format_ == AdFormat::TopBanner ? ads.top_banner : ads.bottom_banner)
                  .Instantiate(&network_->object());
  }

  void Hide() override {
    if (banner_) banner_->DestroyNow();
  }

 private:
  Ref<LocalDisplayNetwork> network_;
  AdFormat format_;
  AdCallbacks callbacks_;
  Ref<Object> banner_;
  bool loaded_ = false;
};

void LocalDisplayNetwork::Initialize(const Options& options, std::function<void()> done) {
  options_ = options;
  StartRoutine(StartUp(std::move(done)));
}

Routine LocalDisplayNetwork::StartUp(std::function<void()> done) {
  co_await RealSeconds(LocalAds::kStartSeconds);
  CallBack(done);
}

std::shared_ptr<Advert> LocalDisplayNetwork::Request(AdFormat format, const std::string&,
                                                     AdCallbacks callbacks) {
  auto advert = std::make_shared<LocalAdvert>(*this, format, std::move(callbacks));
  StartRoutine(Load(advert));
  return advert;
}

Routine LocalDisplayNetwork::Load(std::weak_ptr<LocalAdvert> advert) {
  co_await RealSeconds(LocalAds::kLoadSeconds);
  // The routine holds the advert weakly, so one let go during the load calls nothing back.
  if (const auto wanted = advert.lock()) wanted->FinishLoading();
}

void LocalDisplayNetwork::ShowFullScreen(AdFormat format, const AdCallbacks& callbacks) {
  if (ads.stock == LocalAds::Stock::FailsToShow)
    return CallBack(callbacks.failed_to_show, LocalAds::kShowFailure);
  const bool rewards = format == AdFormat::Rewarded;
  AdCard& card = AdCard::Show(rewards ? ads.video : ads.card, object(), options_.pause_game_while_showing);
  // The handler copies `callbacks`, since the reference belongs to an advert that may be let go
  // while the card is still up.
  card.Closed.Add(this, [this, callbacks, rewards](bool watched) {
    if (rewards && watched) CallBack(callbacks.earned_reward, 1, "Reward");
    CallBack(callbacks.closed);
  });
  CallBack(callbacks.opened);
}

void LocalDisplayNetwork::PostToMainLoop(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  for_main_loop_.push_back(std::move(work));
}

void LocalDisplayNetwork::OnFrame() {
  std::unique_lock lock(mutex_);
  // Takes the whole list and runs it unlocked, so work may post more, which waits for the next
  // frame.
  const auto due = std::exchange(for_main_loop_, {});
  lock.unlock();
  for (const auto& work : due) work();
}

}  // namespace vornly
