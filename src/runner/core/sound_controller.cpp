/*
 * Plays clips by name while sound is on, and switches music by enabling or disabling its source.
 * OnCreate loads both switches into GameData; PlaySound stays silent until OnStart has set Static.
 */
#include "runner/core/sound_controller.h"

#include "engine/host/settings.h"
#include "runner/core/game_data.h"

namespace vornly::runner {

void SoundController::OnCreate() {
  GameData::Sound_state = Settings::GetInt("SoundOn", 1) == 1;
  GameData::Music_state = Settings::GetInt("MusicOn", 1) == 1;
  if (!GameData::Music_state) CloseBG();
}

void SoundController::playSoundFromName(std::string_view name) {
  if (!GameData::Sound_state || audioSources.empty()) return;
  const auto found = std::ranges::find(ClipsName, name);
  if (found == ClipsName.end()) return;
  // The name's position picks the clip, so both lists must keep the same order. A name without a
  // clip plays nothing.
  const size_t index = found - ClipsName.begin();
  if (index >= Clips.size()) return;
  const Ref<AudioSource>& first = audioSources[0];
  const Ref<AudioSource>& source =
      first && first->IsPlaying() && audioSources.size() > 1 ? audioSources[1] : first;
  if (source) source->PlayOnce(Clips[index]);
}

void SoundController::playCoinSound() {
  if (GameData::Sound_state && coinSoundSource) coinSoundSource->PlayOnce(coinSound);
}

void SoundController::ToggleBGM() {
  // Applies Music_state without flipping it, so the caller changes it first.
  if (GameData::Music_state) {
    PlayBG();
  } else {
    CloseBG();
  }
}

void PlaySound(std::string_view name) {
  if (SoundController::Static) SoundController::Static->playSoundFromName(name);
}

}  // namespace vornly::runner
