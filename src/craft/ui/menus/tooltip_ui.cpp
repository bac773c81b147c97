#include "craft/ui/menus/tooltip_ui.h"

#include "craft/player/player_controls_mouse.h"
#include "craft/ui/crafting/mixing_panel.h"
#include "craft/ui/items/storage_panel.h"
#include "craft/ui/selectors/action_selector.h"
#include "craft/ui/the_ui.h"
#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {

Selectable* TooltipUI::GetTarget() const { return target; }

bool TooltipUI::WasShownFor(const Selectable* hovered) const {
  return hovered && hovered == shown_for_.get();
}

void TooltipUI::ForgetShown() { shown_for_ = nullptr; }

void TooltipUI::OnCreate() {
  UIPanel::OnCreate();
  _instance = this;
  if (text_only_group) least_height_ = text_only_group->Get<Element>()->size().y;
}

void TooltipUI::OnFrame() {
  UIPanel::OnFrame();
  RefreshTooltip();
}

void TooltipUI::Set(Selectable& hovered, const std::string& atitle, const std::string& adesc,
                    const Asset<Sprite>& aicon) {
  target = shown_for_ = hovered;
  for (auto [label, words] :
       {std::pair{title, &atitle}, {title2, &atitle}, {desc, &adesc}, {desc2, &adesc}}) {
    if (label) label->text = *words;
  }
  if (icon) icon->sprite = aicon;
  if (icon_group) icon_group->SetActive(aicon != nullptr);
  if (text_only_group) text_only_group->SetActive(aicon == nullptr);
  FitCard(aicon ? desc : desc2);
  Show();
  RefreshTooltip();
}

void TooltipUI::RefreshTooltip() {
  const PlayerControlsMouse& mouse = *PlayerControlsMouse::Get();
  const TheUI& ui = *TheUI::Get();
  // Over a panel that holds the game up, an open chest or pot, or under a finger on a button, it would hide
  // what the player reads.
  const MixingPanel* pot = MixingPanel::Get();
  if (!target || !target->IsHovered() || mouse.IsMovingMouse(0.1f) || ui.IsBlockingPanelOpened() ||
      StoragePanel::IsAnyVisible() || (pot && pot->IsVisible()) || mouse.IsMouseOverUI())
    return SetVisible(false);
  const Vec2 pointer = mouse.GetClampMousePos();
  Element& element = *object().Get<Element>();
  element.SetOffset(ui.ScreenPointToCanvasPos(pointer));
  if (const Vec2 shift = ShiftOntoScreen(pointer); shift != Vec2{})
    element.SetOffset(ui.ScreenPointToCanvasPos(pointer + shift));
}

// However near an edge the finger rests, the card stays whole on the screen, off the trays and buttons along
// its edges, and off the buttons of a menu open in the world. Under the top edge it goes below the finger.
Vec2 TooltipUI::ShiftOntoScreen(Vec2 pointer) const {
  constexpr float kMargin = 8;
  const Object* layout = icon_group && icon_group->active() ? icon_group.get() : text_only_group.get();
  Element* card = layout ? layout->Get<Element>() : nullptr;
  if (!card) return {};
  const Rect screen = TheUI::Get()->GetScreenRect().Grown(-kMargin);
  const Rect shown = card->ScreenRect();
  Vec2 below{};
  if (shown.max().y > screen.max().y) below.y = 2 * (pointer.y - shown.center().y);
  std::vector<Rect> avoid;
  for (const Ref<Object>& tray : keep_clear) {
    if (Element* other = tray && IsShown(*tray) ? tray->Get<Element>() : nullptr)
      avoid.push_back(other->ScreenRect().Grown(kMargin));
  }
  for (const ActionSelector& menu : ActionSelector::GetAll()) {
    if (const std::optional<Rect> buttons = menu.IsVisible() ? menu.GetButtonsRect() : std::nullopt)
      avoid.push_back(buttons->Grown(kMargin));
  }
  return below + ShiftClear(shown.Moved(below), screen, avoid);
}

// The card grows to hold its words, which no fixed size would for every object.
void TooltipUI::FitCard(Text* words) {
  Object* card = words ? words->object().parent() : nullptr;
  if (!card) return;
  Element& frame = *card->Get<Element>();
  const float margins = frame.size().y - words->element().size().y;
  const float needed = words->ContentSize().y;
  frame.SetSize({frame.size().x, std::max(least_height_, needed + margins)});
}

void TooltipUI::Hide(bool instant) {
  UIPanel::Hide(instant);
  target = nullptr;
}

}  // namespace vornly::QuarrowEngine
