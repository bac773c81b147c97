#pragma once

#include "engine/core/registry.h"
#include "engine/ui/controls/button.h"

namespace vornly {

class Toggle;

/// At most one of its toggles is on, and a click does not switch that one off.
class ToggleGroup : public Component {
 public:
  void Add(Toggle& toggle);
  /// None when all are off.
  Toggle* Chosen() const;

 private:
  Registry<Toggle> members_;
};

/// A button that is on or off. It starts off.
class Toggle : public Button {
 public:
  /// For a click and for `SetOn` alike. In a group, the one that goes off is told first.
  Event<bool> Changed;
  Ref<Object> shown_when_on, shown_when_off;

  bool is_on() const { return on_; }
  void SetOn(bool on);

 private:
  friend class ToggleGroup;

  void OnCreate() override { ShowState(); }
  void OnPointerClick(const Pointer&) override;
  void ShowState();

  Ref<ToggleGroup> group_;
  bool on_ = false;
};

}  // namespace vornly
