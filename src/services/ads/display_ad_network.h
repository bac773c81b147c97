#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vornly {

enum class AdFormat { TopBanner, BottomBanner, Interstitial, Rewarded };

/// All of these are called on the network's own thread. Any may be left empty.
struct AdCallbacks {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failed_to_load;
  std::function<void()> opened;
  std::function<void(const std::string& message)> failed_to_show;  // no `closed` follows
  std::function<void(int amount, const std::string& type)> earned_reward;
  std::function<void()> closed;
};

/// One advert; letting go of it destroys it. Main thread only.
class Advert {
 public:
  virtual ~Advert() = default;

  virtual bool isLoaded() const = 0;
  /// A full-screen advert shows once. A banner stays until it is hidden.
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// What the game asks of a network of banners and full-screen adverts.
class DisplayAdNetwork : public Component {
 public:
  struct Options {
    bool pause_game_while_showing = false;
    bool child_directed = false;
    std::vector<std::string> test_devices;
  };

  /// `done` is called on the network's thread.
  virtual void Initialize(const Options& options, std::function<void()> done) = 0;
  /// Makes an advert and starts to load it.
  virtual std::shared_ptr<Advert> Request(AdFormat format, const std::string& unit_id,
                                          AdCallbacks callbacks) = 0;
  /// Runs `work` in a later frame. Any thread.
  virtual void PostToMainLoop(std::function<void()> work) = 0;
};

}  // namespace vornly
