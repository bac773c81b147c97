#pragma once

#include <set>

#include "services/ads/local_ads.h"
#include "services/ads/video_ad_network.h"

namespace vornly {

/// Serves video cards from the game's own templates. It takes its time, may have nothing, and may fail.
class LocalVideoNetwork : public VideoAdNetwork {
 public:
  LocalAds ads;

  bool IsInitialized() const override { return initialized_; }
  void Initialize(const Options& options, Outcome done) override;
  void Load(const std::string& placement, Outcome done) override;
  void Show(const std::string& placement, VideoListener listener) override;

 private:
  Routine StartUp(Outcome done);
  Routine Fetch(std::string placement, Outcome done);
  Routine Play(bool can_show, VideoListener listener);

  bool initialized_ = false;
  std::set<std::string> loaded_;
};

}  // namespace vornly
