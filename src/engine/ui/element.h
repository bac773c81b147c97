#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/object.h"
#include "engine/ui/placement.h"

namespace vornly {

class AlphaGroup;
class Visual;

/// An anchored rectangle on a canvas. Its pivot is its object's position: placing it moves the object, and
/// moving the object moves it. Children draw over their parent, and later siblings over earlier ones.
class Element : public Component {
 public:
  /// Nothing below it is drawn or hit outside its rectangle.
  bool clips = false;
  /// For effects, on all below it too. They change how it is drawn, not where it stands or is hit.
  float drawn_scale = 1, drawn_alpha = 1;

  Placement placement();
  Element& Place(const Placement& placement);
  Element& SetAnchors(Vec2 min, Vec2 max);
  /// Of the pivot, from its anchor.
  Vec2 offset() { return placement().offset; }
  Element& SetOffset(Vec2 offset);
  /// The whole size, whatever the anchors span.
  Vec2 size() { return rect().size(); }
  Element& SetSize(Vec2 size);

  /// In its object's space.
  Rect rect();
  /// A point of the screen in its object's space, and the other way round.
  Vec2 ScreenToLocal(Vec2 screen);
  Vec2 LocalToScreen(Vec2 local);
  /// The middle of it, in pixels.
  Vec2 ScreenCenter() { return LocalToScreen(rect().center()); }
  /// Where it stands, in pixels.
  Rect ScreenRect() { return Rect::Between(LocalToScreen(rect().min()), LocalToScreen(rect().max())); }

  const std::vector<Ref<Visual>>& visuals() const { return visuals_; }
  const AlphaGroup* group() const;

 private:
  friend class AlphaGroup;
  friend class Visual;

  void NoticeNewParent();
  void Resolve();
  void LayOut(Vec2 offset);

  Placement placement_;  // its offset is not kept up: the object's position is the truth
  Rect rect_{-50, -50, 100, 100};
  Vec2 anchor_point_{};  // in the parent's space
  Handle parent_;
  std::vector<Ref<Visual>> visuals_;
  Ref<AlphaGroup> group_;
};

/// Fades everything at and below its object. What has faded away altogether takes no pointer.
class AlphaGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;   // off: the controls below do not respond
  bool takes_pointer = true;  // off: the pointer goes through

 private:
  void OnCreate() override { object().GetOrAdd<Element>().group_ = this; }
};

}  // namespace vornly
