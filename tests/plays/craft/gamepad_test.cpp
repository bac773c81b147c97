#include "craft/core/unique_id.h"
#include "craft/player/player_controls.h"
#include "craft/ui/items/inventory_panel.h"
#include "craft/ui/slots/key_controls_ui.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

// A phone never has gamepad controls; switched on, the arrows move a selection over the bar and the gear, and
// the select key picks up a stack and puts it down where the selection has moved.
TEST_F(CraftPlayTest, AGamepadPlayerMovesOverTheSlotsAndMovesAStack) {
  Launch("Meadow");
  Wait(1);
  EXPECT_FALSE(PlayerControls::GetFirst()->IsGamePad());
  Play("key Down\nwait 0.3");
  EXPECT_FALSE(KeyControlsUI::IsPanelFocus()) << "not on a phone";

  PlayerControls::GetFirst()->gamepad_controls = true;
  Bar().AddItemAt("stone", 1, 4, 0, UniqueID::GenerateUniqueID());
  Play("key Down\nwait 0.3");
  ASSERT_TRUE(dynamic_cast<InventoryPanel*>(KeyControlsUI::GetFocusedPanel()));
  EXPECT_EQ(KeyControlsUI::GetSelectedIndex(), 0);
  Play("key Right\nwait 0.3\nkey Return\nwait 0.3");
  EXPECT_EQ(KeyControlsUI::GetSelectedIndex(), 1);
  Play("key Right\nwait 0.3\nkey Right\nwait 0.3\nkey Return\nwait 0.5");
  EXPECT_EQ(KeyControlsUI::GetSelectedIndex(), 3);
  EXPECT_TRUE(Bar().IsItemIn("stone", 3)) << "moved by keys";
  EXPECT_EQ(Bar().CountItem("stone"), 4);

  Play("key Backspace\nwait 0.3\nkey LeftShift\nwait 0.3");
  EXPECT_FALSE(KeyControlsUI::IsPanelFocus()) << "the attack key leaves the bar";
}

}  // namespace
}  // namespace vornly::testing
