#pragma once

#include "craft/ui/slots/ui_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {

/// Shows a title with a text or a picture.
class ReadPanel : public UIPanel {
 public:
  int panel_id = 0;
  Ref<Text> title, desc;
  Ref<Image> image;

  static ReadPanel* Get(int id);
  static bool IsAnyVisible();
  /// False when none was open.
  static bool HideAll();

  void ShowPanel(const std::string& heading, const std::string& text) { Fill(heading, text, nullptr); }
  void ShowPanel(const std::string& heading, const Asset<Sprite>& sprite) { Fill(heading, "", sprite); }
  void ClickOK() { Hide(); }

 private:
  void OnCreate() override;
  void Fill(const std::string& heading, const std::string& text, const Asset<Sprite>& sprite);
};

}  // namespace vornly::QuarrowEngine
