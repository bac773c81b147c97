#pragma once

#include "craft/core/catalogue/craft_data.h"
#include "craft/ui/slots/ui_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {

class Selectable;

/// Names the object that the pointer rests on. It is anchored to the canvas's centre.
class TooltipUI : public UIPanel {
 public:
  // Two layouts, with an icon and without; any of these may be none.
  Ref<Object> icon_group, text_only_group;
  Ref<Image> icon;
  Ref<Text> title, desc, title2, desc2;
  /// What it never covers while they are shown, such as the trays along the edges.
  std::vector<Ref<Object>> keep_clear;

  static TooltipUI* Get() { return _instance; }

  void Set(Selectable& hovered, const CraftData& data) { Set(hovered, data.title, data.desc, data.icon); }
  void Set(Selectable& hovered, const std::string& atitle, const std::string& adesc,
           const Asset<Sprite>& aicon);
  void Hide(bool instant = false) override;
  Selectable* GetTarget() const;
  /// Its card was shown since it was last tapped. Hover lasts until the next tap in the world, so without
  /// this the card would come back whenever a panel that hid it closed.
  bool WasShownFor(const Selectable* hovered) const;
  void ForgetShown();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void RefreshTooltip();
  Vec2 ShiftOntoScreen(Vec2 pointer) const;
  void FitCard(Text* words);

  float least_height_ = 0;  // of a card, as it was made

  static inline Ref<TooltipUI> _instance;

  Ref<Selectable> target;
  Ref<Selectable> shown_for_;
};

}  // namespace vornly::QuarrowEngine
