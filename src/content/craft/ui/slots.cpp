/*
 * Makes the pieces that the panels share: trays, cells, the dressing of a slot, and the animations
 * of slots, panels and action menus. The animations all work by changing the drawn scale of an
 * element over time. Some clips find their element by the name of a child, so the names "Picture"
 * and "List" have to agree between the clips and the functions that make those children. Callers
 * make the cell first, add a slot component to it and then have it dressed.
 */
#include "content/craft/ui/parts.h"
#include "engine/ui/popup_list.h"

namespace vornly::content::craft_ui {
namespace {

constexpr int kMenuButtons = 5;

// Each key is a time and the scale at that time, so {0.1f, 1.3f} means 1.3 at 0.1. A node without
// an Element is given one when it is first driven.
AnimationClip Scaling(const std::string& node, const std::vector<Vec2>& keys) {
  const auto draw_at = [](Object& object, float scale) { object.GetOrAdd<Element>().drawn_scale = scale; };
  return AnimationClip().Drive(node, "scale", draw_at, keys);
}

Asset<AnimatorGraph> GainGraph() {
  // Built at the first call and then shared, so that the many cells do not each carry a graph of
  // their own.
  static const Asset<AnimatorGraph> shared = [] {
    AnimatorGraph graph{
        {{"rest"},
         {"gain", Scaling("Picture", {{0, 0.8f}, {0.1f, 1.3f}, {0.2f, 0.94f}, {0.3f, 1}}).Share()}}};
    // The trigger is heard in either state, and the end of the clip leads back to rest.
    graph.ConnectAny("gain", {Condition::Trigger("Gain")}, 0);
    graph.ConnectAtEnd("gain", "rest", 0);
    return graph.Share();
  }();
  return shared;
}

Text& AddSmallPrint(Object& cell, std::string name, Vec2 corner, float size) {
  Text& text = AddHeadline(cell, std::move(name), "", Stretched(3, 0, 3, 0), size);
  text.alignment = corner;
  text.wrap = false;
  return text;
}

}  // namespace

Object& AddTray(Object& parent, std::string name, const Grid& grid, Vec2 anchor, Vec2 margin, float heading) {
  // kEdge is added on both sides in both directions. Six slots in a row measure 320 x 50, which
  // makes a tray of 332 x 62, or 332 x 110 with a heading of 48.
  return AddPanel(parent, std::move(name),
                  Inside(anchor, margin, grid.size() + 2 * kEdge + Vec2{0, heading}));
}

Object& AddCell(Object& parent, std::string name, Placement place) {
  Object& cell = AddWell(parent, std::move(name), place).object();
  cell.Add<Animator>().graph = GainGraph();
  return cell;
}

Image& AddHighlight(Object& cell) {
  Image& frame = AddDecoration(cell, "Highlight", Stretched(-2), Color::Hex(0xFFE0A3), 14);
  frame.outline = {3, kOrange};
  frame.SetEnabled(false);
  return frame;
}

// Sets the parts that every item slot has. The title is not among them: panels that want one add
// it themselves, each in its own place.
void DressSlot(ItemSlot& slot) {
  Object& cell = slot.object();
  slot.highlight = AddHighlight(cell);
  slot.filter = AddDecoration(cell, "Filter", Stretched(), kRed, 12);
  // GainGraph scales the child of this name, so renaming it would stop the bounce.
  slot.icon = AddPicture(cell, "Picture", "", Stretched(1));
  slot.value = AddSmallPrint(cell, "Count", Anchor::kBottomRight, 17);
  slot.dura = AddSmallPrint(cell, "Wear", Anchor::kTopLeft, 14);
  slot.filter->SetEnabled(false);
}

Animator& AddBounceIn(Object& object) {
  // "Visible" alone moves it between the two states. It comes in slightly too large, at 1.04,
  // before settling at 1, and goes out by shrinking to 0.85, not to nothing.
  AnimatorGraph graph{{{"away", Scaling("", {{0, 1}, {0.2f, 0.85f}}).Share()},
                       {"here", Scaling("", {{0, 0.8f}, {0.14f, 1.04f}, {0.24f, 1}}).Share()}}};
  graph.Connect("away", "here", {Condition::True("Visible")}, 0);
  graph.Connect("here", "away", {Condition::False("Visible")}, 0);
  auto& animator = object.Add<Animator>();
  animator.graph = graph.Share();
  return animator;
}

void DressActionMenu(ActionMenu& menu, bool horizontal) {
  Object& list = AddGroup(menu.object(), "List", Centered({}));
  list.Add<PopupList>().horizontal = horizontal;
  // All the buttons are made in advance, and the menu gets them in order through its slots. The
  // first stands out in orange.
  for (int i = 0; i < kMenuButtons; ++i) {
    Object& button = AddTextButton(list, fmt::format("Action{}", i + 1), "", Centered({136, 48}),
                                   {i == 0 ? kOrange : kSky})
                         .object();
    auto& slot = button.Add<ActionSelectorButton>();
    slot.title = button.GetInChildren<Text>();
    Image& ring = AddDecoration(button, "Highlight", Stretched(-2), kClear, 20);
    ring.outline = {4, kGold};
    slot.highlight = ring;
    menu.slots.emplace_back(slot);
  }
  // Has to match the list's direction: one row of 5, or 5 rows of one.
  menu.slots_per_row = horizontal ? kMenuButtons : 1;

  // Overshoots by 8 percent before it settles: an opening to 1.1 passes through 1.188.
  const auto opening = [](float size) {
    return Scaling("List", {{0, 0.5f}, {0.12f, size * 1.08f}, {0.22f, size}}).Share();
  };
  AnimatorGraph graph{{{"open", opening(1)},
                       {"solo", opening(1.1f)},
                       {"close", Scaling("List", {{0, 1}, {0.2f, 0.6f}}).Share()}}};
  graph.Connect("open", "solo", {Condition::True("Solo")}, 0);
  // Closing works from whichever state the menu is in, while "solo" is reached only from "open".
  graph.ConnectAny("close", {Condition::Trigger("Hide")}, 0);
  menu.object().Add<Animator>().graph = graph.Share();
}

}  // namespace vornly::content::craft_ui
