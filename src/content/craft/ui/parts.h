#pragma once

#include "content/kit/controls.h"
#include "content/kit/grid.h"
#include "craft/ui/items/item_slot_panel.h"
#include "craft/ui/menus/game_menus.h"
#include "craft/ui/player_ui.h"
#include "craft/ui/selectors/action_menu.h"

// The pieces of the crafting game's interface, which is laid out for 800 x 480.
namespace vornly::content::craft_ui {

using namespace QuarrowEngine;
using namespace kit;

inline constexpr float kSlot = 50;
inline constexpr float kSlotGap = 4;
inline constexpr float kEdge = 6;       // between a panel and the screen's edge, and around its slots
inline constexpr float kAboveBar = 76;  // clear of the inventory bar

/// A cream panel just large enough for a grid of slots, and for a heading above them.
Object& AddTray(Object& parent, std::string name, const Grid& grid, Vec2 anchor, Vec2 margin,
                float heading = 0);
inline Grid Slots(int columns, int rows) {
  return {columns, rows, Vec2{kSlot}, Vec2{kSlotGap}, Anchor::kBottom, {0, kEdge}};
}

/// The hollow of a slot, which bounces on the trigger "Gain".
Object& AddCell(Object& parent, std::string name, Placement place);
Image& AddHighlight(Object& cell);
/// Gives a slot its icon, count, wear and frame.
void DressSlot(ItemSlot& slot);
/// Bounces `object` in when its animator's "Visible" goes on, and shrinks it away again.
Animator& AddBounceIn(Object& object);
/// Gives a menu its buttons and its animator.
void DressActionMenu(ActionMenu& menu, bool horizontal);

void AddStatus(Object& hud);
void AddItemPanels(Object& hud);
void AddCraftPanels(PlayerUI& hud);
void AddReaders(Object& canvas);
void AddTooltip(Object& canvas);
PausePanel& AddPausePanel(Object& canvas, std::function<void()> resume);
GameOverPanel& AddGameOverPanel(Object& canvas);
void RegisterWorldWidgets();

}  // namespace vornly::content::craft_ui
