/*
 * Builds the crafting side of the player's screen: the button that opens it, a column of
 * categories, a tray of recipes, the card of one recipe and the hint shown while placing a
 * building. The first three panels stand side by side above the button, at fixed margins that
 * depend on each other's widths. The slots made here are handed to the panel components, which
 * work through those lists. The names of the objects matter too, as the item menu and the tooltip
 * look several of them up to keep clear of them.
 */
#include "content/craft/ui/parts.h"
#include "craft/ui/crafting/craft_info_panel.h"
#include "craft/ui/crafting/craft_panel.h"
#include "craft/ui/crafting/craft_sub_panel.h"

namespace vornly::content::craft_ui {
namespace {

// Above the Craft button, which ends at 6 + 66 = 72, with 12 to spare.
constexpr float kBottom = 84;

void AddCategories(Object& hud) {
  const Grid grid = Slots(1, 5);
  auto& panel =
      AddGroup(hud, "Categories", Inside(Anchor::kBottomLeft, {12, kBottom}, grid.size())).Add<CraftPanel>();
  panel.animator = AddBounceIn(panel.object());
  panel.slots_per_row = 1;
  // Filled in reverse, so Category1 takes grid[4] and Category5 takes grid[0].
  for (int i = 0; i < grid.rows; ++i) {
    // They rise from the button that opens them.
    Object& tile = AddPanel(panel.object(), fmt::format("Category{}", i + 1), grid[grid.rows - 1 - i]);
    MakeButton(tile);
    auto& slot = tile.Add<CategorySlot>();
    slot.highlight = AddHighlight(tile);
    slot.icon = AddPicture(tile, "Picture", "", Stretched(2));
    slot.icon->SetEnabled(true);
    panel.slots.emplace_back(slot);
  }
}

void AddRecipes(Object& hud) {
  const Grid grid = Slots(2, 4);
  // The categories end at 12 + 50 = 62, so a margin of 70 leaves a gap of 8.
  auto& panel =
      AddTray(hud, "Recipes", grid, Anchor::kBottomLeft, {70, kBottom + kEdge}, 30).Add<CraftSubPanel>();
  panel.animator = AddBounceIn(panel.object());
  panel.slots_per_row = grid.columns;
  panel.title = AddLabel(panel.object(), "Heading", "", Across(Anchor::kTop, -20, 26, 4), 19);
  for (int i = 0; i < grid.columns * grid.rows; ++i) {
    Object& cell = AddCell(panel.object(), fmt::format("Recipe{}", i + 1), grid[i]);
    MakeButton(cell);
    DressSlot(cell.Add<ItemSlot>());
    panel.slots.emplace_back(cell.Get<ItemSlot>());
  }
}

ItemSlot& AddPlainSlot(Object& parent, std::string name, Placement place) {
  auto& slot = AddCell(parent, std::move(name), place).Add<ItemSlot>();
  DressSlot(slot);
  // These slots only show an item, so they let the pointer through. The cell must have an Image,
  // as the result is used unchecked.
  slot.object().Get<Image>()->takes_pointer = false;
  return slot;
}

void AddRecipeCard(Object& hud) {
  // The recipes' tray is 2 * 50 + 4 + 2 * 6 = 116 wide and ends at 70 + 116 = 186, so the card
  // begins 8 further on.
  Object& card = AddPanel(hud, "Recipe", Inside(Anchor::kBottomLeft, {194, kBottom + 56}, {300, 250}));
  auto& panel = card.Add<CraftInfoPanel>();
  panel.slot = AddPlainSlot(card, "Product", Inside(Anchor::kTopLeft, {12, 12}, {68, 68}));
  panel.title = AddLabel(card, "Title", "", Inside(Anchor::kTopLeft, {90, 8}, {200, 28}), 22, Anchor::kLeft);
  panel.desc =
      AddLabel(card, "Description", "", Inside(Anchor::kTopLeft, {90, 36}, {202, 56}), 15, Anchor::kTopLeft);
  panel.desc->color = kSoftInk;

  // Four slots and three gaps take 4 * 50 + 3 * 20 = 260, which leaves 20 on either side of the
  // card's 300.
  const Grid costs{4, 1, Vec2{kSlot}, {20, 0}, Anchor::kTopLeft, {20, 96}};
  for (int i = 0; i < costs.columns; ++i) {
    ItemSlot& cost = AddPlainSlot(card, fmt::format("Cost{}", i + 1), costs[i]);
    // 70 wide, a slot and its gap together, so that neighbouring names meet but do not overlap.
    cost.title =
        AddLabel(cost.object(), "Title", "", At(Anchor::kBottom, {0, -20}, {70, 36}), 14, Anchor::kTop);
    panel.craft_slots.emplace_back(cost);
  }
  panel.craft_btn = AddTextButton(card, "Make", "Make it!", Inside(Anchor::kBottom, {0, 10}, {200, 52}),
                                  {kGreen, "", "handyman"});
  panel.craft_btn->Clicked.Add(&panel, &CraftInfoPanel::OnClickCraft);
}

Object& AddBuildHint(PlayerUI& hud) {
  Object& hint = AddGroup(hud.object(), "BuildHint", Inside(Anchor::kTop, {0, 72}, {440, 48}));
  // The words stop 54 short of the right side, where the button takes 48.
  AddHeadline(hint, "Words", "Slide it into place, then let go", Stretched(0, 0, 54, 0), 22);
  AddIconButton(hint, "StopBuilding", "close", Inside(Anchor::kRight, {}, {48, 48}), {kRed})
      .Clicked.Add(&hud, &PlayerUI::CancelSelection);
  return hint;
}

}  // namespace

void AddCraftPanels(PlayerUI& hud) {
  AddIconButton(hud.object(), "Craft", "handyman", Inside(Anchor::kBottomLeft, Vec2{kEdge}, {66, 66}),
                {kOrange})
      .Clicked.Add(&hud, &PlayerUI::OnClickCraft);
  // These panels must exist before AddItemPanels and AddTooltip run, as both find them by name.
  AddCategories(hud.object());
  AddRecipes(hud.object());
  AddRecipeCard(hud.object());
  hud.build_mode_text = AddBuildHint(hud);
}

}  // namespace vornly::content::craft_ui
