#pragma once

#include "engine/scene/object.h"

namespace vornly::runner {

/// The family panel: the store pages of the other animals' apps.
class MorePanelController : public Component {
 public:
  static const std::array<std::string, 8>& Apps();

  Ref<Object> MorePanel;

  void OpenMorePanel();
  void closeMorePanel();
  /// Entries count from 1.
  void clickPanelContent(std::string_view entry);
  void openMarket(std::string_view package);
};

}  // namespace vornly::runner
