/*
 * Applies a voice preset by routing the pets' playback sources to its mixer group, and keeps the
 * preset and the volume in the settings. Init has to run before a volume is applied, since it
 * finds the source whose group leads to the mixer. Picking a preset and moving the slider both end
 * in SetMixVolume, which reads the stored values back.
 */
#include "app/talk/ui_mixer.h"

#include "app/ads/mobile_ads_manager.h"
#include "app/shell/player_prefs_key.h"
#include "app/talk/repeat_state_machine.h"
#include "engine/audio/mixer.h"
#include "engine/host/settings.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"

namespace vornly::app {
namespace {

std::string StoredPreset() { return Settings::GetString("MixerName", "Child"); }

float StoredVolume() { return Settings::GetFloat("CurrentVolume", 5); }

size_t NumberOf(std::string_view preset) {
  const auto found = std::ranges::find(kVoicePresets, preset);
  return found == kVoicePresets.end() ? 0 : found - kVoicePresets.begin();
}

void ShieldPetFromTouches() { PlayerPrefsKey::MoreCloseTime = Time::Now(); }

}  // namespace

void UIMixer::Init() {
  AudioSet = Ref(FindInScene<RepeatStateMachine>())->AudioSoucePlay;
  ChangedToggle(StoredPreset());
}

void UIMixer::ChangedToggle(std::string_view mixerName) {
  // Every pet of the scene, shown or not, so that one switched in speaks in the same voice.
  MixerGroup* group = Group[NumberOf(mixerName)];
  for (const Ref<RepeatStateMachine>& loop : FindAllInScene<RepeatStateMachine>(Search::All)) {
    if (loop->AudioSoucePlay) loop->AudioSoucePlay->group = group;
  }
  AudioSet->group = group;
  // Stored before SetMixVolume runs, because that builds the parameter's name from the stored
  // preset: "Robot" gives "RobotVolume".
  Settings::SetString("MixerName", mixerName);
  SetMixVolume();
  ShieldPetFromTouches();
}

void UIMixer::SetMixVolume() {
  volume = StoredVolume();
  AudioSet->group->mixer->SetDecibels(StoredPreset() + "Volume", volume);
}

void UIMixer::ShowPanel() {
  if (HideAds) HideBanners();
  MixerPanel->SetActive(true);
  SetToggle();
  // Set ahead of the slider, so that if SetValue reports a change, OnVolumeChanged can find both
  // equal and write nothing.
  volume = StoredVolume();
  VolumeSlider->SetValue(volume);
}

void UIMixer::SetToggle() { PresetToggles[NumberOf(StoredPreset())]->SetOn(true); }

void UIMixer::HidePanel() {
  MixerPanel->SetActive(false);
  if (HideAds) ShowBottomBanner();
  ShieldPetFromTouches();
}

void UIMixer::OnVolumeChanged() {
  ShieldPetFromTouches();
  if (VolumeSlider->value() == volume) return;
  Settings::SetFloat("CurrentVolume", VolumeSlider->value());
  SetMixVolume();
}

}  // namespace vornly::app
