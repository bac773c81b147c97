/*
 * Applies the two volume sliders at once to the menu's own sources and to the settings, from which
 * the puzzle later reads them. Choosing a picture stores its name first and then changes the
 * scene, because the puzzle looks the name up while it is being created.
 */
#include "app/puzzle/ui_drag_menu.h"

#include "app/ads/mobile_ads_manager.h"
#include "app/puzzle/dp_puzzle_controller.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"

namespace vornly::DDP {
namespace {

// The answer also serves as an index into the icon pairs: false is 0, audible, and true is 1,
// muted.
bool IsMuted(float volume) { return volume <= 0.01f; }

}  // namespace

void UIDragMenu::OnStart() {
  app::ShowBottomBanner();
  MusicSlider->SetValue(Settings::GetFloat(kMusicVolumeKey, 0.5f));
  // Called directly, so that icon, source and stored value agree from the start; on a first visit
  // this also stores the defaults.
  OnMusicValueChanged(MusicSlider->value());
  SoundSlider->SetValue(Settings::GetFloat(kSoundVolumeKey, 1));
  OnSoundValueChanged(SoundSlider->value());
}

void UIDragMenu::OnMusicValueChanged(float volume) {
  MusicButton->icon = MusicSprites[IsMuted(volume)];
  MusicAudio->volume = volume;
  Settings::SetFloat(kMusicVolumeKey, volume);
}

void UIDragMenu::OnSoundValueChanged(float volume) {
  SoundButton->icon = SoundSprites[IsMuted(volume)];
  SoundAudio->volume = volume;
  Settings::SetFloat(kSoundVolumeKey, volume);
}

void UIDragMenu::EnterGame(std::string_view TextureName) {
  Settings::SetString(kPictureKey, TextureName);
  LeaveFor("PuzzleGame");
}

void UIDragMenu::LeaveFor(std::string_view scene) {
  // The source itself is gone before it could be heard.
  Audio::Play(ClickClip, SoundAudio->volume);
  app::HideBanners();
  Scenes::Load(scene);
}

}  // namespace vornly::DDP
