#include "craft/ui/menus/tooltip_ui.h"

#include "craft/player/player_controls_mouse.h"
#include "craft/ui/the_ui.h"
#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {

Selectable* TooltipUI::GetTarget() const { return target; }

void TooltipUI::OnCreate() {
  UIPanel::OnCreate();
  _instance = this;
}

void TooltipUI::OnFrame() {
  UIPanel::OnFrame();
  RefreshTooltip();
}

void TooltipUI::Set(Selectable& hovered, const std::string& atitle, const std::string& adesc,
                    const Asset<Sprite>& aicon) {
  target = hovered;
  for (auto [label, words] :
       {std::pair{title, &atitle}, {title2, &atitle}, {desc, &adesc}, {desc2, &adesc}}) {
    if (label) label->text = *words;
  }
  if (icon) icon->sprite = aicon;
  if (icon_group) icon_group->SetActive(aicon != nullptr);
  if (text_only_group) text_only_group->SetActive(aicon == nullptr);
  Show();
  RefreshTooltip();
}

void TooltipUI::RefreshTooltip() {
  const PlayerControlsMouse& mouse = *PlayerControlsMouse::Get();
  if (!target || !target->IsHovered() || mouse.IsMovingMouse(0.1f)) return SetVisible(false);
  object().Get<Element>()->SetOffset(TheUI::Get()->ScreenPointToCanvasPos(mouse.GetClampMousePos()));
}

void TooltipUI::Hide(bool instant) {
  UIPanel::Hide(instant);
  target = nullptr;
}

}  // namespace vornly::QuarrowEngine
