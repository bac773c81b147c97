#pragma once

#include "craft/core/catalogue/enums.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {

/// Shows a whole number as a fill, and as a text if it has one.
class ProgressBar : public Component {
 public:
  Ref<Image> bar_fill;
  Ref<Text> bar_text;

  void SetMax(int val) { max_value = val; }
  void SetMin(int val) { min_value = val; }
  void SetValue(int val);
  /// Takes two seconds to get there.
  void SetValueRoll(int val);

 private:
  void OnFrame() override;

  int min_value = 0, max_value = 100;
  int start_value = 0, current_value = 0, target_value = 0;
  float current_value_float = 0;
  float timer = 0;
};

/// Keeps the `ProgressBar` beside it at one of the player's needs.
class AttributeBar : public Component {
 public:
  AttributeType attribute = AttributeType::None;

 private:
  void OnCreate() override { bar = object().Get<ProgressBar>(); }
  void OnFrame() override;

  Ref<ProgressBar> bar;
};

}  // namespace vornly::QuarrowEngine
