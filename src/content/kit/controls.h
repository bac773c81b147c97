#pragma once

#include "content/kit/pieces.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

namespace vornly::content::kit {

struct ButtonStyle {
  Color color = kSky;
  std::string caption;  // under a round button
  std::string icon;     // before a text button's words
  bool silent = false;
};

/// Makes any object a button, with no look of its own.
Button& MakeButton(Object& object, bool silent = false);
/// Round, and at least 48 units across. Below it are "Face", "Face/Icon" and "Caption".
Button& AddIconButton(Object& parent, std::string name, std::string icon, Placement place,
                      const ButtonStyle& style = {});
/// Below it are "Face" and "Face/Label".
Button& AddTextButton(Object& parent, std::string name, std::string text, Placement place,
                      const ButtonStyle& style = {.color = kOrange});

/// A tile that lights up when chosen. Its icon, if any, is above the text, or beside it on a wide tile.
Toggle& AddChoice(Object& parent, std::string name, std::string text, std::string icon, Placement place,
                  ToggleGroup* group = nullptr);
/// About 44 high.
Slider& AddSlider(Object& parent, std::string name, Placement place, Color color = kOrange);

}  // namespace vornly::content::kit
