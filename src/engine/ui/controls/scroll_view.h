#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace vornly {

/// Slides a child that is larger than its own element, which it clips. It follows a drag or the wheel,
/// coasts, and springs back from beyond the ends. Content that fits stays at the top left.
class ScrollView : public Component, public PointerListener {
 public:
  Ref<Element> content;
  bool horizontal = false;
  bool vertical = true;

  /// How far the content is scrolled from its top-left corner: right and down, in units.
  Vec2 scroll() const;
  void SetScroll(Vec2 scroll);
  /// Scrolls no further than it takes to show an element of the content.
  void Reveal(Element& element);

 private:
  void OnCreate() override { view().clips = true; }
  void OnEnable() override { held_ = false; }
  void OnLateFrame() override;
  void OnPointerDown(const Pointer&) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { held_ = false; }
  bool WantsDrag() const override { return true; }
  bool OnWheel(float notches) override;
  bool Responds() const override { return false; }

  Element& view() const { return object().GetOrAdd<Element>(); }
  Vec2 Limited(Vec2 scroll) const;
  void Slide(Vec2 distance);

  Vec2 velocity_{}, dragged_{};
  bool held_ = false;
};

}  // namespace vornly
