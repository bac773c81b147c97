/*
 * Builds a canvas with one line of text in the top left corner and writes the smoothed frame time
 * and rate into it. It uses unscaled time, so slowing or stopping game time does not distort the
 * figures.
 */
#include "craft/world/effects/frame_rate.h"

#include "engine/host/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace vornly::QuarrowEngine {

void FrameRate::OnStart() {
  Object& holder = object().AddChild("FrameRate");
  holder.SetLayer(kInterfaceLayer);
  holder.Add<Element>();
  holder.Add<Canvas>().sort_order = 100;
  // A line a fiftieth of the screen high, in the canvas's units.
  const float line = static_cast<float>(Screen::Height() / 50) / Canvas::PixelsPerUnit();
  Element& row = holder.AddChild("Label").Add<Element>().Place({.anchor_min = Anchor::kTopLeft,
                                                                .anchor_max = Anchor::kTopRight,
                                                                .size = {0, line},
                                                                .pivot = Anchor::kTopLeft});
  Text& label = row.object().Add<Text>();
  label.font_size = line;
  label.alignment = Anchor::kTopLeft;
  label.wrap = false;
  label.color = {0, 0, 0.4f, 1};
  label_ = label;
}

void FrameRate::OnFrame() {
  // Each frame moves the average a fifth of the way: from 0.016, a frame of 0.026 gives 0.018. It
  // starts at zero, so the first readings show too high a rate.
  average_delta += (Time::UnscaledDelta() - average_delta) * 0.2f;
  if (label_ && average_delta > 0) {
    label_->text = fmt::format("{:.1f} ms ({:.0f} fps)", average_delta * 1000, 1 / average_delta);
  }
}

}  // namespace vornly::QuarrowEngine
