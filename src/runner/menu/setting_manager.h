/*
 * Declares a settings panel whose two buttons each flip a stored switch.
 */
#pragma once

#include "engine/ui/text.h"

namespace vornly::runner {

/// The sound and music switches.
class SettingManager : public Component {
 public:
  Ref<Object> SettingPanel;
  Ref<Icon> SoundBtn, MusicBtn;
  // The first name is shown while the switch is on, the second while it is off.
  std::array<std::string, 2> SoundSprite{"volume_up", "volume_off"}, MusicSprite{"music_note", "music_off"};

  void SoundButton();
  void MusicButton();
  void ShowSettingPanel();
  void CloseSettingPanel();

 private:
  void OnCreate() override;
  void ShowStates();
};

}  // namespace vornly::runner
