#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vornly {

/// A finger or the mouse, in screen pixels.
struct Pointer {
  int id = 0;  // its touch's; the mouse is 0
  Vec2 position{};
  Vec2 delta{};  // since the last frame
  Vec2 press_position{};
};

/// For components of the interface. A press goes to the nearest object with a listener, at or above the
/// visual that it hit, and that object gets the drag, the release and the click.
class PointerListener {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  /// On each frame that it moves while held.
  virtual void OnPointerDrag(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  /// After `OnPointerUp`, when it was released over the same object.
  virtual void OnPointerClick(const Pointer&) {}
  /// Held or not, and also for what lies below the object.
  virtual void OnPointerEnter(const Pointer&) {}
  virtual void OnPointerExit(const Pointer&) {}

  /// Once a press has clearly moved, the nearest listener that answers true takes it over. Whoever had it
  /// gets a release and no click.
  virtual bool WantsDrag() const { return false; }
  /// Answers whether it used the wheel; if not, the next listener above is asked.
  virtual bool OnWheel(float) { return false; }
  /// False while a press would do nothing.
  virtual bool Responds() const { return true; }

 protected:
  ~PointerListener() = default;
};

/// Passes what the pointer does to its object on as events.
class PointerEvents : public Component, public PointerListener {
 public:
  Event<const Pointer&> Down, Dragged, Up, Clicked, Entered, Exited;

 private:
  void OnPointerDown(const Pointer& pointer) override { Down(pointer); }
  void OnPointerDrag(const Pointer& pointer) override { Dragged(pointer); }
  void OnPointerUp(const Pointer& pointer) override { Up(pointer); }
  void OnPointerClick(const Pointer& pointer) override { Clicked(pointer); }
  void OnPointerEnter(const Pointer& pointer) override { Entered(pointer); }
  void OnPointerExit(const Pointer& pointer) override { Exited(pointer); }
  bool WantsDrag() const override { return Dragged.HasListeners(); }
};

}  // namespace vornly
