#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

namespace vornly::app {

inline constexpr std::array<std::string_view, 10> kVoicePresets{
    "Common", "Robot", "Zombie", "Child", "Deep", "Giant", "Echo", "Ghost", "Cave", "Chipmunk"};

/// The panel that chooses the pet's voice and how loud it is, and remembers both.
class UIMixer : public Component {
 public:
  bool HideAds = false;  // while the panel is open
  /// In the order of `kVoicePresets`. A group's volume is named after its preset, followed by "Volume".
  std::array<Ref<Toggle>, kVoicePresets.size()> PresetToggles;
  std::array<MixerGroup*, kVoicePresets.size()> Group{};
  Ref<Object> MixerPanel;
  Ref<Slider> VolumeSlider;  // decibels

  void Init();
  void ChangedToggle(std::string_view mixerName);
  void ShowPanel();
  void HidePanel();
  void OnVolumeChanged();
  void SetMixVolume();
  void SetToggle();

 private:
  Ref<AudioSource> AudioSet;
  float volume = 5;
};

}  // namespace vornly::app
