#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace vornly {

enum class VideoEnding { Skipped, Completed };

/// Hears how one showing goes: either `failed`, or `started` and then `finished`. Any may be left empty.
struct VideoListener {
  Ref<Component> owner;  // once it is gone, nothing is called
  std::function<void()> started;
  std::function<void(const std::string& message)> failed;
  std::function<void(VideoEnding)> finished;
};

/// What the game asks of a network of video placements. It calls back on the main thread, in a later frame.
class VideoAdNetwork : public Component {
 public:
  /// An empty `error` means success.
  using Outcome = std::function<void(const std::string& error)>;

  struct Options {
    std::string game_id;
    std::string privacy_mode;
    bool test_mode = false;
  };

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const Options& options, Outcome done) = 0;
  virtual void Load(const std::string& placement, Outcome done) = 0;
  /// Uses the placement up: load it again afterwards.
  virtual void Show(const std::string& placement, VideoListener listener) = 0;
};

}  // namespace vornly
