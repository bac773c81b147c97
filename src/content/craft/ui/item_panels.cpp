/*
 * Builds the panels that hold items: equipment, bag, inventory bar, chest and mixing pot, and the
 * menu of actions for an item. Their slots are made by AddItemSlot, which dresses a cell and
 * appends it to the panel's list, so the order of the calls is the order of the slots. The pot's
 * result slot is made apart from this. AddItemPanels also tells the key controls which panel lies
 * in which direction, and gives the menu the objects it must not cover.
 */
#include "content/craft/ui/parts.h"
#include "craft/ui/crafting/mixing_panel.h"
#include "craft/ui/items/bag_panel.h"
#include "craft/ui/items/equip_panel.h"
#include "craft/ui/items/inventory_panel.h"
#include "craft/ui/items/storage_panel.h"
#include "craft/ui/selectors/action_selector_ui.h"
#include "craft/ui/slots/key_controls_ui.h"

namespace vornly::content::craft_ui {
namespace {

// The height of the close button, which shares this strip with the title.
constexpr float kHeading = 48;

template <class Slot = ItemSlot>
Slot& AddItemSlot(ItemSlotPanel& panel, std::string name, Placement place) {
  auto& slot = AddCell(panel.object(), std::move(name), place).Add<Slot>();
  DressSlot(slot);
  slot.title = AddHeadline(slot.object(), "Title", "", At(Anchor::kTop, {0, 18}, {160, 24}), 18);
  panel.slots.emplace_back(slot);
  return slot;
}

// The tray has to be at least as large as the grid. For the pot it is wider, to leave room beside
// the slots.
template <class Panel>
Panel& AddSlotPanel(Object& tray, const Grid& grid) {
  auto& panel = tray.Add<Panel>();
  panel.slots_per_row = grid.columns;
  for (int i = 0; i < grid.columns * grid.rows; ++i)
    AddItemSlot(panel, fmt::format("Slot{}", i + 1), grid[i]);
  return panel;
}

void AddHeading(UIPanel& panel, std::string words) {
  AddLabel(panel.object(), "Heading", std::move(words), Inside(Anchor::kTopLeft, {14, 10}, {180, 32}), 22,
           Anchor::kLeft);
  AddIconButton(panel.object(), "Close", "close", Inside(Anchor::kTopRight, {4, 3}, {48, 48}), {kRed})
      .Clicked.Add(&panel, [&panel] { panel.Hide(); });
}

EquipPanel& AddEquipment(Object& hud) {
  struct Worn {
    const char *name, *icon;
    EquipSlot slot;
  };
  constexpr Worn kWorn[] = {{"Hand", "pan_tool", EquipSlot::Hand},
                            {"Head", "face", EquipSlot::Head},
                            {"Body", "checkroom", EquipSlot::Body},
                            {"Feet", "pets", EquipSlot::Feet},
                            {"Back", "backpack", EquipSlot::Backpack}};
  // The number of rows follows the table, so another entry in it lengthens the panel by itself.
  const Grid grid = Slots(1, std::size(kWorn));
  auto& panel = AddTray(hud, "Equipment", grid, Anchor::kRight, {kEdge, 0}).Add<EquipPanel>();
  for (int i = 0; const Worn& worn : kWorn) {
    auto& slot = AddItemSlot<EquipSlotUI>(panel, worn.name, grid[i++]);
    slot.equip_slot = worn.slot;
    slot.default_icon = AddIcon(slot.object(), worn.icon, Stretched(11), Color::Hex(0xD3B88C));
    // The panel stands at the right of the screen, so the names go to the left of the slots. The
    // label's middle is at -92 and half its width is 80, so it ends 12 short of the slot.
    slot.title->element().Place(At(Anchor::kLeft, {-92, 0}, {160, 24}));
    slot.title->alignment = Anchor::kRight;
  }
  // Links each slot with the one before it in both directions. Starting at 1 keeps i - 1 in range,
  // and the two ends get no link outward.
  for (size_t i = 1; i < panel.slots.size(); ++i) {
    panel.slots[i]->top = panel.slots[i - 1];
    panel.slots[i - 1]->down = panel.slots[i];
  }
  return panel;
}

void AddMixing(Object& hud) {
  // Seven slots' width, 374 + 12 = 386, holds four ingredients up to 6 + 212 = 218, the button
  // from 228 to 320, and the result from 330 to 380, with gaps of 10 between them.
  Object& tray = AddTray(hud, "Pot", Slots(7, 1), Anchor::kTopRight, {kAboveBar, 66}, kHeading);
  Grid grid = Slots(4, 1);
  grid.anchor = Anchor::kBottomLeft;
  grid.margin = Vec2{kEdge};
  auto& panel = AddSlotPanel<MixingPanel>(tray, grid);
  panel.limit_one_item = true;
  AddHeading(panel, "Mixing pot");
  panel.mix_button = AddTextButton(tray, "Mix", "Mix",
                                   Inside(Anchor::kBottomRight, {kSlot + 16, kEdge}, {92, kSlot}), {kGreen});
  panel.mix_button->Clicked.Add(&panel, &MixingPanel::OnClickMix);
  // Kept out of panel.slots, so that the result does not count among the ingredients.
  panel.result_slot =
      AddCell(tray, "Result", Inside(Anchor::kBottomRight, Vec2{kEdge}, Vec2{kSlot})).Add<ItemSlot>();
  DressSlot(*panel.result_slot);
}

}  // namespace

void AddItemPanels(Object& hud) {
  auto& keys = hud.Add<KeyControlsUI>();
  keys.default_right = AddEquipment(hud);

  const Grid bag = Slots(6, 1);
  keys.default_top =
      AddSlotPanel<BagPanel>(AddTray(hud, "Bag", bag, Anchor::kBottomRight, {kAboveBar, kAboveBar - 2}), bag);

  const Grid bar = Slots(12, 1);
  auto& inventory =
      AddSlotPanel<InventoryPanel>(AddTray(hud, "Inventory", bar, Anchor::kBottom, {0, kEdge}), bar);
  // The bar is 12 * 50 + 11 * 4 + 12 = 656 wide, so centred on a screen of 800 it would begin at
  // 72, just where the Craft button ends. The shift opens a gap of 10.
  inventory.object().Get<Element>()->SetOffset(inventory.object().Get<Element>()->offset() + Vec2{10, 0});
  keys.default_down = keys.default_left = inventory;

  const Grid chest = Slots(5, 2);
  AddHeading(AddSlotPanel<StoragePanel>(
                 AddTray(hud, "Chest", chest, Anchor::kTopRight, {kAboveBar, 66}, kHeading), chest),
             "Chest");
  AddMixing(hud);
  auto& menu = AddGroup(hud, "ItemMenu", Centered({})).Add<ActionSelectorUI>();
  // Found by name once, here, so these must be built already: the equipment above, the others by
  // AddCraftPanels.
  for (const char* panel : {"Categories", "Recipes", "Recipe", "Equipment"})
    menu.keep_clear.emplace_back(hud.FindDescendant(panel));
  for (const char* banner : {"Clock", "Pause"}) menu.stay_below.emplace_back(hud.FindDescendant(banner));
  DressActionMenu(menu, false);
}

}  // namespace vornly::content::craft_ui
