#include "craft/world/effects/frame_rate.h"

#include <fmt/format.h>

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {

void FrameRate::OnStart() {
  Object& canvas = object().AddChild("FrameRate");
  const float line = canvas.Add<Canvas>().element().size().y / 50;
  label_ = canvas.AddChild("Label").Add<Text>();
  label_->element().Place(Stretched());
  label_->alignment = Anchor::kTopLeft;
  label_->font_size = line;
  label_->color = {0, 0, 0.4f};
}

void FrameRate::OnFrame() {
  average_delta_ = Lerp(average_delta_, Time::UnscaledDelta(), 0.2f);
  label_->text = fmt::format("{:.1f} ms ({:.0f} fps)", average_delta_ * 1000, 1 / average_delta_);
}

}  // namespace vornly::QuarrowEngine
