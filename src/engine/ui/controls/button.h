#pragma once

#include "engine/ui/controls/control.h"

namespace vornly {

/// It needs a visual that takes the pointer, on its object or below it.
class Button : public Control {
 public:
  Event<> Clicked;

 protected:
  void OnPointerClick(const Pointer&) override {
    if (Responds()) Clicked();
  }
};

}  // namespace vornly
