#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/visual.h"

namespace vornly {

/// A sprite or, without one, a box of its colour that is crisp at any size.
class Image : public Visual {
 public:
  static constexpr float kRound = 1e6f;  // as a corner radius: a circle or a pill

  enum class Fill {
    Whole,
    Rightward,
    Leftward,
    Upward,
    Downward,
    Clockwise,  // these two start at the top
    Anticlockwise,
  };
  struct Outline {
    float width = 0;  // inside the edge
    Color color = kWhite;
  };
  struct Shadow {
    Color color = kClear;
    Vec2 offset{};
    float blur = 0;
  };

  Image() { takes_pointer = true; }

  Asset<Sprite> sprite;  // one with a border is stretched in nine slices, a unit to a pixel
  bool keep_aspect = false;
  Fill fill = Fill::Whole;
  float fill_amount = 1;

  float corner_radius = 0;
  /// Above 0, the top is this far toward white and the bottom a little darker.
  float gradient = 0;
  /// These two fade with `color`, unless that is wholly clear: then they are all there is.
  Outline outline;
  Shadow shadow;

 private:
  void Paint(Painter& painter, const Rect& rect) override;
  void PaintSlices(Painter& painter, const Rect& rect) const;
  void PaintParts(Painter& painter, const Rect& rect) const;
};

}  // namespace vornly
