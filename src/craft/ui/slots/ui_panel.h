#pragma once

#include "engine/core/event.h"
#include "engine/ui/element.h"

namespace vornly::QuarrowEngine {

/// A panel that fades in and out. Once faded out it switches its object off.
class UIPanel : public Component {
 public:
  float display_speed = 4;  // alpha a second

  Event<> onShow, onHide;

  virtual void Show(bool instant = false);
  virtual void Hide(bool instant = false);
  void Toggle(bool instant = false) { visible ? Hide(instant) : Show(instant); }
  /// Acts only on a change.
  void SetVisible(bool visi);

  /// Flips at once, whatever the fade has reached.
  bool IsVisible() const { return visible; }
  bool IsFullyVisible() const { return visible && GetAlpha() > 0.99f; }
  float GetAlpha() const { return canvas_group->alpha; }
  /// Active, and when it is a panel, shown.
  static bool IsShown(const Object& element) {
    const UIPanel* panel = element.Get<UIPanel>();
    return element.active() && (!panel || panel->IsVisible());
  }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SetState(bool shown, bool instant);

  Ref<AlphaGroup> canvas_group;
  bool visible = false;
};

}  // namespace vornly::QuarrowEngine
