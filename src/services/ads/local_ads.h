#pragma once

#include "engine/scene/template.h"

namespace vornly {

/// How a local network behaves and what it shows. Nothing goes over a wire.
struct LocalAds {
  enum class Stock { Filled, Empty, FailsToShow };

  static constexpr float kStartSeconds = 0.1f;
  static constexpr float kLoadSeconds = 0.25f;
  static constexpr const char* kNoFill = "no advert to show";
  static constexpr const char* kShowFailure = "the advert could not be shown";

  Stock stock = Stock::Filled;
  Template top_banner, bottom_banner;
  Template card, video;  // each with an `AdCard` on its root
};

}  // namespace vornly
