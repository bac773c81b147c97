#include "runner/menu/more_panel_controller.h"

#include <charconv>

#include "services/store/store.h"

namespace vornly::runner {

const std::array<std::string, 8>& MorePanelController::Apps() {
  static const std::array<std::string, 8> apps{"com.vornly.cat",  "com.vornly.dog",     "com.vornly.rabbit",
                                               "com.vornly.bear", "com.vornly.chicken", "com.vornly.owl",
                                               "com.vornly.pig",  "com.vornly.tiger"};
  return apps;
}

void MorePanelController::OpenMorePanel() {
  if (MorePanel) MorePanel->SetActive(true);
}

void MorePanelController::closeMorePanel() {
  if (MorePanel) MorePanel->SetActive(false);
}

void MorePanelController::clickPanelContent(std::string_view entry) {
  int number = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
  // from_chars stops at the first character that is no digit, so end must reach the end of the
  // text: "3" opens com.vornly.rabbit, while "3a", "", "0" and "9" do nothing.
  if (error != std::errc{} || end != entry.data() + entry.size() || number < 1 || number > 8) return;
  openMarket(Apps()[number - 1]);
}

void MorePanelController::openMarket(std::string_view package) {
  OpenLink(fmt::format("market://details?id={}", package));
}

}  // namespace vornly::runner
