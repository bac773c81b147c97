/*
 * Captures from a device, or from a simulated room in a headless run, into a clip that callers can
 * read while it fills. RunFrame takes samples at the mixer's rate and passes them one by one to
 * Hear, which filters them and converts them to the clip's rate. At most one capture exists;
 * ending it leaves the clip with its holders.
 */
#include "engine/audio/microphone.h"

#include <array>
#include <optional>

#include "engine/audio/biquad.h"
#include "engine/host/application.h"
#include "engine/host/audio_devices.h"

namespace vornly::Microphone {
namespace {

struct Capture {
  std::shared_ptr<AudioClip> clip;
  std::unique_ptr<AudioDevice> device;
  bool loops;
  std::array<Biquad, 2> low_pass;  // what the clip's rate cannot hold would fold back as noise
  int position = 0;
  int phase = 0;
  float previous = 0;

  /// Takes one sample at the mixer's rate. False once a clip that does not loop is full.
  bool Hear(float sample) {
    sample = low_pass[1](low_pass[0](std::isfinite(sample) ? sample : 0));
    for (phase += clip->rate; phase >= kMixRate;) {
      phase -= kMixRate;
      // At rate 16000 the third sample brings the phase to 48000; 3900 remains, so the clip's
      // sample lies 3900 / 16000 of a step back towards `previous`.
      clip->samples[position] = Lerp(sample, previous, static_cast<float>(phase) / clip->rate);
      position = (position + 1) % clip->frame_count();
      if (position == 0 && !loops) return false;
    }
    previous = sample;
    return true;
  }
};

struct RoomSound {
  AudioClip clip;
  double frame = 0;
};

std::optional<Capture> capture;
std::vector<RoomSound> room;
bool unplugged = false;

std::vector<float> HearRoom(int frames) {
  std::vector<float> heard(frames);
  for (auto& [clip, frame] : room) {
    for (float& sum : heard) {
      sum += Dot(clip.Sample(frame, false), Vec2{0.5f});
      frame += static_cast<double>(clip.rate) / kMixRate;
    }
  }
  std::erase_if(room, [](const RoomSound& sound) { return sound.frame >= sound.clip.frame_count(); });
  return heard;
}

}  // namespace

bool Exists() {
  // Listing devices is slow, and this is asked every frame.
  static const bool listed = Application::IsHeadless() || AudioDevice::HasMicrophone();
  return listed && !unplugged;
}

Asset<AudioClip> Start(bool loop, int seconds, int rate) {
  // Comes before the checks, so a call that fails ends the running capture too.
  End();
  if (!Exists() || seconds <= 0 || rate <= 0) return nullptr;
  auto device = Application::IsHeadless() ? nullptr : AudioDevice::OpenMicrophone(kMixRate);
  if (!device && !Application::IsHeadless()) {
    Unplug();
    return nullptr;
  }
  const auto clip =
      std::make_shared<AudioClip>(AudioClip{"Microphone", rate, 1, std::vector<float>(seconds * rate)});
  // At rate 16000 this is 6720 Hz, under the limit of 8000. The two sharpness values below make
  // the pair act as a four-pole Butterworth filter, which is flat in its pass band.
  const float highest = 0.42f * rate;
  capture = Capture{
      clip, std::move(device), loop, {Biquad(Pass::Low, highest, 0.54f), Biquad(Pass::Low, highest, 1.31f)}};
  return clip;
}

void End() { capture.reset(); }

bool IsCapturing() { return capture.has_value(); }

int Position() { return capture ? capture->position : 0; }

void PlayInRoom(AudioClip sound) { room.push_back({std::move(sound)}); }

void Unplug() {
  unplugged = true;
  End();
}

void RunFrame(int frames) {
  const std::vector<float> heard =
      capture && capture->device ? capture->device->TakeHeard() : HearRoom(frames);
  // Stops at the first sample that fills a clip without a loop; the rest of the batch is dropped.
  if (capture && !std::ranges::all_of(heard, [](float sample) { return capture->Hear(sample); })) End();
}

}  // namespace vornly::Microphone
