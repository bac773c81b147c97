#pragma once

#include "craft/ui/slots/ui_slot.h"
#include "engine/scene/template.h"

namespace vornly::QuarrowEngine {

/// A button of an upright menu, over which a gamepad moves an arrow. The first of a group runs the group.
class MenuButton : public UISlot {
 public:
  std::string group;
  Template menu_arrow;
  bool starting = false;

  static std::vector<Ref<MenuButton>> GetGroup(std::string_view group);
  static MenuButton* GetGroupStart(std::string_view group);

  void Click();
  void SetArrow(bool visible);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  Ref<Object> arrow;
  bool is_leader = false;
  float height = 0;
  int selection = 0, start_index = 0;
  std::vector<Ref<MenuButton>> group_list;  // top to bottom
};

}  // namespace vornly::QuarrowEngine
