/*
 * Moves a bar's shown number towards a target and draws it as fill and text, while a second
 * component feeds such a bar from a player attribute.
 */
#include "craft/ui/hud/progress_bar.h"

#include "craft/player/parts/player_character_attribute.h"
#include "craft/ui/player_ui.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

void ProgressBar::SetValue(int val) {
  // Start and current are then set to the target too, so OnFrame finds nothing left to roll.
  SetValueRoll(val);
  start_value = current_value = val;
  current_value_float = static_cast<float>(val);
}

void ProgressBar::SetValueRoll(int val) {
  target_value = val;
  timer = 0;
}

void ProgressBar::OnFrame() {
  if (current_value == target_value) {
    start_value = current_value;
  } else {
    timer += Time::Delta();
    // Rolling from 40 to 100, one second gives 40 + 60 * 0.5 = 70.
    current_value_float = Lerp(start_value, target_value, timer / 2);
    current_value = RoundToInt(current_value_float);
  }
  if (bar_fill) bar_fill->fill_amount = InverseLerp(min_value, max_value, current_value_float);
  if (bar_text) bar_text->text = std::to_string(current_value);
}

void AttributeBar::OnFrame() {
  const PlayerCharacter* player = PlayerOf(object());
  if (!player) return;
  bar->SetMax(RoundToInt(player->Attributes()->GetAttributeMax(attribute)));
  // SetValueRoll would restart the timer every frame and hardly move.
  bar->SetValue(RoundToInt(player->Attributes()->GetAttributeValue(attribute)));
}

}  // namespace vornly::QuarrowEngine
