#pragma once

#include <optional>

#include "services/ads/callback_thread.h"
#include "services/ads/display_ad_network.h"
#include "services/ads/local_ads.h"

namespace vornly {

/// Serves banners and cards from the game's own templates, keeping a real network's contract: it takes its
/// time, may have nothing, may fail, and calls back from its own thread.
class LocalDisplayNetwork : public DisplayAdNetwork {
 public:
  LocalAds ads;

  void Initialize(const Options& options, std::function<void()> done) override;
  std::shared_ptr<Advert> Request(AdFormat format, const std::string& unit_id,
                                  AdCallbacks callbacks) override;
  void PostToMainLoop(std::function<void()> work) override;

 private:
  class LocalAdvert;

  void OnCreate() override { thread_.emplace(); }
  void OnFrame() override;
  void OnDestroy() override { thread_.reset(); }

  Routine StartUp(std::function<void()> done);
  Routine Load(std::weak_ptr<LocalAdvert> advert);
  void ShowFullScreen(AdFormat format, const AdCallbacks& callbacks);

  template <class Callback, class... Args>
  void CallBack(const Callback& callback, Args... args) {
    if (callback && thread_) thread_->Post([=] { callback(args...); });
  }

  Options options_;
  std::mutex mutex_;
  std::vector<std::function<void()>> for_main_loop_;
  std::optional<CallbackThread> thread_;
};

}  // namespace vornly
