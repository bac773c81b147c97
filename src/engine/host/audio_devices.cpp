/*
 * Opens the default speaker or microphone through SDL, with one `Open` for both. A feed makes it a
 * speaker, which pulls stereo frames; no feed makes it a microphone, whose mono samples SDL queues
 * until `TakeHeard`. A device that does not open is logged and comes back as null.
 */
#include "engine/host/audio_devices.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/host/hush.h"

namespace vornly {
namespace {

constexpr int kBlockFrames = 512;

// Tried once: a failure holds for the rest of the process.
bool StartAudio() {
  static const bool started = Hushed([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) == 0;
  return started;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeaker(int rate, Feed feed) {
  return Open(rate, std::move(feed));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenMicrophone(int rate) { return Open(rate, nullptr); }

// SDL answers -1 when it cannot list the devices, which counts as having one.
bool AudioDevice::HasMicrophone() { return StartAudio() && SDL_GetNumAudioDevices(SDL_TRUE) != 0; }

std::unique_ptr<AudioDevice> AudioDevice::Open(int rate, Feed feed) {
  const bool captures = !feed;
  std::unique_ptr<AudioDevice> device(new AudioDevice);
  // Set before the device opens, because the callback reaches it through `userdata`.
  device->feed_ = std::move(feed);

  SDL_AudioSpec wanted{.freq = rate, .format = AUDIO_F32SYS, .channels = 1, .samples = kBlockFrames};
  if (!captures) {
    wanted.channels = 2;
    wanted.userdata = device.get();
    wanted.callback = [](void* self, Uint8* bytes, int count) {
      static_cast<AudioDevice*>(self)->feed_({reinterpret_cast<Vec2*>(bytes), count / sizeof(Vec2)});
    };
  }
  if (StartAudio())
    device->id_ = Hushed([&] { return SDL_OpenAudioDevice(nullptr, captures, &wanted, nullptr, 0); });
  if (device->id_ == 0) {
    Log::Info("There is no {}: {}", captures ? "microphone" : "speaker", SDL_GetError());
    return nullptr;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device->id_, 0);
  return device;
}

AudioDevice::~AudioDevice() {
  if (id_ != 0) SDL_CloseAudioDevice(id_);
}

std::vector<float> AudioDevice::TakeHeard() {
  std::vector<float> samples(SDL_GetQueuedAudioSize(id_) / sizeof(float));
  samples.resize(SDL_DequeueAudio(id_, samples.data(), samples.size() * sizeof(float)) / sizeof(float));
  return samples;
}

}  // namespace vornly
