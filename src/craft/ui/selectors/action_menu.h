#pragma once

#include "craft/ui/slots/ui_slot_panel.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {

class SAction;

class ActionSelectorButton : public UISlot {
 public:
  Ref<Text> title;
  Ref<Visual> highlight;

  void SetButton(const SAction& shown, const std::string& text);
  const SAction* GetAction() const { return action; }

 private:
  void OnFrame() override;

  const SAction* action = nullptr;
};

/// What the menus of objects and of items share. Every slot is an `ActionSelectorButton`, and an animator
/// beside it gets the trigger "Hide".
class ActionMenu : public UISlotPanel {
 public:
  void Hide(bool instant = false) override;
  virtual void OnClickAction(const SAction& action) = 0;
  /// Where its buttons stand, in pixels; none while it has none.
  std::optional<Rect> GetButtonsRect() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Opens at a place in the world, with a button for each action that is possible and not automatic.
  /// `title_of` may name a button otherwise than its action's title.
  void Open(Vec3 position, const std::vector<const SAction*>& actions,
            const std::function<bool(const SAction&)>& is_possible,
            const std::function<std::string(const SAction&)>& title_of = nullptr);
  virtual void OnCancel() { Hide(); }

  Ref<Animator> animator;
  Ref<UISlotPanel> prev_panel;  // had the focus before

 private:
  void OnClick(UISlot* slot);
};

}  // namespace vornly::QuarrowEngine
