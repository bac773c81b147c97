#include "craft/world/scenery/night_sounds.h"

#include "craft/core/save/player_data.h"
#include "craft/core/the_audio.h"
#include "craft/world/scenery/night_air.h"

namespace vornly::QuarrowEngine {

void NightSounds::OnCreate() {
  air_ = object().Get<NightAir>();
  source_ = object().Add<AudioSource>();
  source_->group = &TheAudio::Loops();
  source_->loop = true;
  source_->volume = 0;
}

void NightSounds::OnFrame() {
  const float night = air_ ? air_->NightAt(PlayerData::Get().day_time) : 0;
  source_->volume = volume * night * night;  // hardly heard while it is still light
  // Silent, it costs the mixer nothing.
  if (night > 0 && !source_->IsPlaying()) {
    source_->clip = night_loop;
    source_->Play();
  } else if (night <= 0 && source_->IsPlaying()) {
    source_->Stop();
  }
}

}  // namespace vornly::QuarrowEngine
