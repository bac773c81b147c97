#pragma once

#include "craft/ui/selectors/action_menu.h"

namespace vornly::QuarrowEngine {

class PlayerCharacter;
class Selectable;

/// The menu that stands in the world at an object that the player has used.
class ActionSelector : public ActionMenu {
 public:
  /// A hidden one goes to whichever player asks first.
  static ActionSelector* Get(int player_id);
  static const Registry<ActionSelector>& GetAll();

  void Show(PlayerCharacter& player, Selectable& target, Vec3 pos);
  void Hide(bool instant = false) override;
  void OnClickAction(const SAction& action) override;
  Selectable* GetSelectable() const;
  PlayerCharacter* GetPlayer() const;

 private:
  using ActionMenu::Show;

  void OnCreate() override;
  void OnFrame() override;

  Ref<PlayerCharacter> character;
  Ref<Selectable> select;
  Vec3 interact_pos{};
};

}  // namespace vornly::QuarrowEngine
