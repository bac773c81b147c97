/*
 * Works out an element's rectangle from its parent's and keeps its object in place. Writes end in
 * `LayOut`, which resolves the rectangle and anchor point before it moves the object. Reads first
 * check whether the parent has changed. A changed rectangle lays out the child elements in turn.
 */
#include "engine/ui/element.h"

#include "engine/ui/canvas.h"

namespace vornly {

Placement Element::placement() {
  NoticeNewParent();
  Placement now = placement_;
  now.offset = Vec2(object().local_position()) - anchor_point_;
  return now;
}

Element& Element::Place(const Placement& placement) {
  placement_ = placement;
  LayOut(placement.offset);
  return *this;
}

Element& Element::SetAnchors(Vec2 min, Vec2 max) {
  Placement changed = placement();
  changed.anchor_min = min;
  changed.anchor_max = max;
  return Place(changed);
}

Element& Element::SetOffset(Vec2 offset) {
  LayOut(offset);
  return *this;
}

Element& Element::SetSize(Vec2 size) {
  Placement changed = placement();
  // `size` excludes the anchors' span, so the difference is added: 300 wide with a size of -20,
  // set to 350, gives 30.
  changed.size += size - rect_.size();
  return Place(changed);
}

Rect Element::rect() {
  NoticeNewParent();
  return rect_;
}

Vec2 Element::ScreenToLocal(Vec2 screen) {
  Canvas* canvas = object().GetInParents<Canvas>();
  return object().InverseTransformPoint(canvas ? canvas->ScreenToWorld(screen) : Vec3(screen, 0));
}

Vec2 Element::LocalToScreen(Vec2 local) {
  Canvas* canvas = object().GetInParents<Canvas>();
  if (canvas) canvas->Fit();
  const Vec3 world = object().TransformPoint({local, 0});
  return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

const AlphaGroup* Element::group() const {
  const AlphaGroup* group = group_;
  return group && group->enabled() ? group : nullptr;
}

// The object stays where the change of parent put it.
void Element::NoticeNewParent() {
  if (object().parent() != parent_.Resolve()) Resolve();
}

void Element::Resolve() {
  Object* parent = object().parent();
  parent_ = parent ? parent->handle() : Handle{};
  Element* outer = parent ? parent->Get<Element>() : nullptr;
  const Rect frame = outer ? outer->rect() : Rect{};

  const Vec2 span = frame.size() * (placement_.anchor_max - placement_.anchor_min);
  // For a parent from -100 to 100, anchors 0 and 1 and pivot 0.5, this is -100 + 0 + 100 = 0.
  anchor_point_ = frame.min() + frame.size() * placement_.anchor_min + span * placement_.pivot;
  const Vec2 size = span + placement_.size;
  const Rect rect{-size.x * placement_.pivot.x, -size.y * placement_.pivot.y, size.x, size.y};
  // The new rectangle must be stored before the children are laid out, as they read it through
  // `rect()`.
  if (std::exchange(rect_, rect) == rect) return;

  for (Object* child : object().children()) {
    // `offset()` is read before `LayOut` moves the child's anchor point, so the child keeps its
    // distance from the anchor.
    if (Element* inner = child->Get<Element>()) inner->LayOut(inner->offset());
  }
}

void Element::LayOut(Vec2 offset) {
  Resolve();
  object().SetLocalPosition({anchor_point_ + offset, object().local_position().z});
}

}  // namespace vornly
