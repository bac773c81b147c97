/*
 * Turns drags, wheel notches and leftover speed into offsets of the content, all of which go
 * through Slide. A drag moves the content at once and leaves its movement in `dragged_`, from
 * which OnLateFrame works out the speed for coasting after release. SetScroll drops that speed and
 * stays within the ends, while a drag or coasting may pass them.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/scene/time.h"

namespace vornly {
namespace {

constexpr Vec2 kToOffset{-1, 1};  // scrolling right moves the content left, and scrolling down moves it up
constexpr float kWheelStep = 60;
constexpr float kGiveBeyondEnds = 0.35f;
// These are rates, by the second.
constexpr float kFriction = 4;
constexpr float kBraking = 30;
constexpr float kSpringBack = 14;

Vec2 TopLeft(const Rect& rect) { return {rect.x, rect.max().y}; }

}  // namespace

Vec2 ScrollView::scroll() const {
  const Vec2 corner = Vec2(content->object().local_position()) + TopLeft(content->rect());
  return (corner - TopLeft(view().rect())) * kToOffset;
}

void ScrollView::SetScroll(Vec2 target) {
  velocity_ = {};
  Slide(Limited(target) - scroll());
}

void ScrollView::Reveal(Element& element) {
  const auto in_view = [&](Vec2 local) {
    return Vec2(object().InverseTransformPoint(element.object().TransformPoint({local, 0})));
  };
  // `below` also holds what sticks out on the left, and `above` what sticks out on the right. Both
  // are 0 for an element in full view, which then causes no scrolling.
  const Vec2 below = glm::max(view().rect().min() - in_view(element.rect().min()), 0.f);
  const Vec2 above = glm::max(in_view(element.rect().max()) - view().rect().max(), 0.f);
  SetScroll(scroll() + (below - above) * kToOffset);
}

void ScrollView::OnLateFrame() {
  const float delta = Time::UnscaledDelta();
  if (!content || delta <= 0) return;
  // The exponential makes the result independent of the frame rate: two frames of 0.01 s slow the
  // content as much as one of 0.02 s.
  const auto share = [delta](float rate) { return 1 - std::exp(-rate * delta); };
  if (held_) {
    // Taking `dragged_` away makes a frame without a drag count as standing still, so content held
    // still before release hardly coasts.
    velocity_ = Lerp(velocity_, std::exchange(dragged_, {}) / delta, share(kBraking));
    return;
  }
  const Vec2 beyond = scroll() - Limited(scroll());
  velocity_ *= 1 - share(Length(beyond) > 0.5f ? kBraking : kFriction);
  if (Length(velocity_) < 5) velocity_ = {};
  // The last half unit beyond an end is removed in one go, as the exponential alone would never
  // quite arrive.
  Slide(velocity_ * delta - beyond * (Length(beyond) > 0.5f ? share(kSpringBack) : 1));
}

void ScrollView::OnPointerDown(const Pointer&) {
  held_ = true;
  velocity_ = dragged_ = {};
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
  const Vec2 moved =
      view().ScreenToLocal(pointer.position) - view().ScreenToLocal(pointer.position - pointer.delta);
  dragged_ = moved * kToOffset;
  const Vec2 wanted = scroll() + dragged_;
  for (int axis = 0; axis < 2; ++axis) {
    if (Limited(wanted)[axis] != wanted[axis]) dragged_[axis] *= kGiveBeyondEnds;
  }
  Slide(dragged_);
}

bool ScrollView::OnWheel(float notches) {
  SetScroll(scroll() - (vertical ? Vec2{0, notches} : Vec2{notches, 0}) * kWheelStep);
  return true;
}

Vec2 ScrollView::Limited(Vec2 scroll) const {
  const Vec2 limited = glm::clamp(scroll, Vec2(0), glm::max(content->size() - view().size(), 0.f));
  // An axis that does not scroll passes unchanged, so it never counts as beyond an end.
  return {horizontal ? limited.x : scroll.x, vertical ? limited.y : scroll.y};
}

void ScrollView::Slide(Vec2 distance) {
  distance *= Vec2(horizontal, vertical);
  if (distance != Vec2(0)) content->SetOffset(content->offset() + distance * kToOffset);
}

}  // namespace vornly
