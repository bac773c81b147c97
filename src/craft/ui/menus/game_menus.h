#pragma once

#include "craft/ui/slots/ui_slot_panel.h"
#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {

/// The ways out that both menus offer. Each fades to black first.
class GameMenu : public UISlotPanel {
 public:
  /// With no save to load, a new game.
  void OnClickLoad();
  void OnClickNew();
  void OnClickExit();

 private:
  void FadeThen(std::function<void()> leave);
};

class PausePanel : public GameMenu {
 public:
  Ref<Icon> speaker_btn;
  std::string speaker_on, speaker_off;

  /// Whether the game reached the disk.
  Event<bool> onSave;

  static PausePanel* Get() { return _instance; }

  void OnClickSave();
  void OnClickMusicToggle();

 private:
  void OnCreate() override;
  void OnFrame() override;

  static inline Ref<PausePanel> _instance;
};

class GameOverPanel : public GameMenu {
 public:
  static GameOverPanel* Get() { return _instance; }

 private:
  void OnCreate() override;

  static inline Ref<GameOverPanel> _instance;
};

}  // namespace vornly::QuarrowEngine
