/*
 * Plays clips through one audio source for each channel name, made on first use as a child object.
 * The static calls forward to the scene's instance, and `PlaySFX` and `PlayMusic` open the
 * channel, set its clip, refresh the volumes and start it. A channel keeps the volume it was asked
 * for apart from the saved volume, so `RefreshVolume` can work out the product again whenever the
 * settings change.
 */
#include "craft/core/the_audio.h"

#include "craft/core/save/player_data.h"
#include "engine/audio/audio.h"

namespace vornly::QuarrowEngine {
namespace {

Ref<TheAudio> instance;

}  // namespace

TheAudio* TheAudio::Get() { return instance; }

MixerGroup& TheAudio::Loops() { return AudioMixer::Named("Craft").Group("Loops"); }

void TheAudio::SFX(std::string_view channel, const Asset<AudioClip>& audio, float volume) {
  if (instance) instance->PlaySFX(channel, audio, volume);
}

void TheAudio::Music(std::string_view channel, const Asset<AudioClip>& audio, float volume) {
  if (instance) instance->PlayMusic(channel, audio, volume);
}

void TheAudio::PlaySFX(std::string_view channel, const Asset<AudioClip>& sound, float vol, bool priority) {
  if (channel.empty() || !sound) return;
  AudioSource& source = *Open(channels_sfx_, channel, vol).source;
  // Without priority the sound gives way to the one playing; with it, the clip is replaced and
  // started afresh.
  if (!priority && source.IsPlaying()) return;
  source.clip = sound;
  RefreshVolume();
  source.Play();
}

void TheAudio::PlayMusic(std::string_view channel, const Asset<AudioClip>& music, float vol, bool loop) {
  if (channel.empty() || !music) return;
  AudioSource& source = *Open(channels_music_, channel, vol).source;
  // Restarting the same clip would jump back to its beginning, so repeated requests are harmless
  // to the tune. A different clip takes over the channel at once.
  if (source.IsPlaying() && source.clip == music) return;
  source.clip = music;
  source.loop = loop;
  RefreshVolume();
  source.Play();
}

void TheAudio::StopMusic(std::string_view channel) {
  if (AudioSource* source = GetMusicChannel(channel)) source->Stop();
}

bool TheAudio::IsMusicPlaying(std::string_view channel) const {
  const AudioSource* source = GetMusicChannel(channel);
  // A channel that was never opened counts as not playing.
  return source && source->IsPlaying();
}

void TheAudio::RefreshVolume() {
  const PlayerData& data = PlayerData::Get();
  // A sound asked for at 0.8 with the saved volume at 0.5 plays at 0.4. The master volume is left
  // out here, since it is applied to all audio below.
  for (auto& [name, channel] : channels_sfx_) channel.source->volume = channel.volume * data.sfx_volume;
  for (auto& [name, channel] : channels_music_) channel.source->volume = channel.volume * data.music_volume;
  const float loops = data.sfx_volume;
  // The mixer takes decibels: 1 gives 0 and 0.5 about -6. The logarithm of zero is minus infinity,
  // so volumes up to 0.0001 use the silent level instead.
  Loops().mixer->SetDecibels("Loops", loops > 0.0001f ? 20 * std::log10(loops) : AudioMixer::kSilent);
  Audio::SetVolume(data.master_volume);
}

void TheAudio::OnCreate() { instance = this; }

void TheAudio::OnStart() { Audio::SetVolume(PlayerData::Get().master_volume); }

// The other games keep their own loudness.
void TheAudio::OnDestroy() { Audio::SetVolume(1); }

AudioSource* TheAudio::Find(const Channels& channels, std::string_view name) {
  const auto found = channels.find(name);
  return found == channels.end() ? nullptr : found->second.source.get();
}

TheAudio::Channel& TheAudio::Open(Channels& channels, std::string_view name, float volume) {
  // Map entries do not move when others are added, so the returned reference stays good while
  // further channels open.
  Channel& channel = channels[std::string(name)];
  if (!channel.source)
    channel.source = object().AddChild(fmt::format("AudioChannel-{}", name)).Add<AudioSource>();
  channel.volume = volume;
  return channel;
}

}  // namespace vornly::QuarrowEngine
