/*
 * Lets a gamepad walk through buttons that share a group name. Each button adds itself to one
 * registry on creation. At start the leader gathers the group, sorts and numbers it, and from then
 * on it alone reads the controls, moves the selection and sets every member's arrow.
 */
#include "craft/ui/menus/menu_button.h"

#include "craft/player/player_controls.h"

namespace vornly::QuarrowEngine {
namespace {

Registry<MenuButton> button_list;

}  // namespace

std::vector<Ref<MenuButton>> MenuButton::GetGroup(std::string_view group) {
  auto buttons = button_list.ToList();
  std::erase_if(buttons, [group](MenuButton* other) { return other->group != group; });
  return buttons;
}

MenuButton* MenuButton::GetGroupStart(std::string_view group) {
  return button_list.Find(
      [group](const MenuButton& other) { return other.group == group && other.starting; });
}

void MenuButton::Click() {
  if (button && button->enabled() && button->interactable) button->Clicked();
}

void MenuButton::SetArrow(bool visible) {
  if (arrow) arrow->SetActive(visible);
}

void MenuButton::OnCreate() {
  UISlot::OnCreate();
  // Asked before this button is added, so only the first of a group finds it empty.
  is_leader = GetGroup(group).empty();
  button_list.Add(this);
  height = GetRect().offset().y;
  if (!menu_arrow) return;
  arrow = menu_arrow.Instantiate(&object());
  Element& pointer = arrow->GetOrAdd<Element>();
  // Half of both widths to the left: a button 200 wide with a pointer 40 wide gives -120.
  pointer.SetOffset({-(GetRect().size().x + pointer.size().x) / 2, 0});
  SetArrow(false);
}

void MenuButton::OnStart() {
  if (!is_leader) return;
  group_list = GetGroup(group);
  // Greater height comes first; equal heights keep the registry's order.
  std::ranges::stable_sort(group_list, std::greater(), [](MenuButton* member) { return member->height; });
  for (int number = 0; MenuButton * member : group_list) member->index = number++;
  const MenuButton* first = GetGroupStart(group);
  selection = start_index = first ? first->index : 0;
}

void MenuButton::OnDisable() {
  UISlot::OnDisable();
  selection = start_index;
}

void MenuButton::OnFrame() {
  UISlot::OnFrame();
  if (!is_leader || !PlayerControls::IsAnyGamePad() || !IsVisible()) return;
  for (const PlayerControls& controls : PlayerControls::GetAll()) {
    // Down adds 1 and up takes 1, so both at once cancel out. The clamp stops at the ends and does
    // not wrap round.
    selection += controls.IsMenuPressDown() - controls.IsMenuPressUp();
    selection = std::clamp<int>(selection, 0, group_list.size() - 1);
    if (controls.IsPressMenuAccept()) group_list[selection]->Click();
  }
  for (MenuButton* member : group_list) member->SetArrow(member->index == selection);
}

}  // namespace vornly::QuarrowEngine
