/*
 * Keeps a single panel, reached through `Get`, with optional words on it that last until it is
 * hidden.
 */
#pragma once

#include "craft/ui/slots/ui_panel.h"
#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {

/// Covers the screen while scenes change.
class BlackPanel : public UIPanel {
 public:
  Ref<Text> text;

  static BlackPanel* Get() { return _instance; }

  void ShowText(std::string words, bool instant = false) {
    Write(std::move(words));
    Show(instant);
  }
  void Hide(bool instant = false) override {
    UIPanel::Hide(instant);
    // Cleared here, so a later plain `Show`, such as a menu's fade, comes up without the old
    // words.
    Write("");
  }

 private:
  void OnCreate() override {
    UIPanel::OnCreate();
    _instance = this;
    Write("");
  }
  void Write(std::string words) {
    if (text) text->text = std::move(words);
  }

  static inline Ref<BlackPanel> _instance;
};

}  // namespace vornly::QuarrowEngine
