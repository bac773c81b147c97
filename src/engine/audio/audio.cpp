/*
 * Connects one shared mixdown to whatever consumes its sound. With a speaker open, the device
 * calls Render for frames; without one, RunFrame calls it for the frames that real time has
 * earned, and can record them. RunFrame steers the sources before it does any mixing, so that the
 * mix uses their current fields.
 */
#include "engine/audio/audio.h"

#include <kiss_fftr.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixdown.h"
#include "engine/host/application.h"
#include "engine/host/audio_devices.h"

namespace vornly::Audio {
namespace {

Mixdown mixdown;
std::unique_ptr<AudioDevice> speaker;
std::atomic<bool> in_background = false;
// Carries the fraction of a frame to the next call: 1/64 s earns 689.0625 frames, so 689 pass and
// 0.0625 stays.
double frames_owed = 0;
bool is_recording = false;
AudioClip recording{.channels = 2};

void Render(std::span<Vec2> out) {
  if (in_background) {
    // The mixdown stands still meanwhile, so voices later go on from where they were.
    std::ranges::fill(out, Vec2{});
  } else {
    mixdown.Render(out);
  }
}

}  // namespace

void Play(Asset<AudioClip> clip, float volume) {
  if (clip)
    Add(std::shared_ptr<Voice>(
        new Voice{.clip = std::move(clip), .left_gain = volume, .right_gain = volume}));
}

void SetVolume(float volume) { mixdown.SetVolume(volume); }

void Spectrum(std::span<float> bands) {
  const int size = static_cast<int>(2 * bands.size());
  const auto history = mixdown.History();
  const std::unique_ptr<kiss_fftr_state, decltype(&std::free)> plan(
      kiss_fftr_alloc(size, 0, nullptr, nullptr), std::free);
  std::vector<kiss_fft_cpx> bins(bands.size() + 1);
  kiss_fftr(plan.get(), std::span(history).last(size).data(), bins.data());
  // A full-scale sine centred on a bin has magnitude n in a transform of 2n samples, so dividing
  // by n gives 1.
  for (size_t i = 0; i < bands.size(); ++i) bands[i] = std::hypot(bins[i].r, bins[i].i) / bands.size();
}

void StartRecording() {
  is_recording = true;
  recording.samples.clear();
}

const AudioClip& Recording() { return recording; }

void Start() {
  Application::BackgroundChanged.Add(nullptr, [](bool value) { in_background = value; });
  if (!Application::IsHeadless()) speaker = AudioDevice::OpenSpeaker(kMixRate, Render);
}

void RunFrame(float real_seconds) {
  AudioSource::SteerAll();
  frames_owed += static_cast<double>(real_seconds) * kMixRate;
  const int count = static_cast<int>(frames_owed);
  frames_owed -= count;
  Microphone::RunFrame(count);
  if (speaker) return;

  std::vector<Vec2> frames(count);
  Render(frames);
  if (!is_recording) return;
  for (Vec2 frame : frames) recording.samples.insert(recording.samples.end(), {frame.x, frame.y});
}

void Stop() {
  Microphone::End();
  speaker.reset();
}

void Add(std::shared_ptr<Voice> voice) { mixdown.Add(std::move(voice)); }

}  // namespace vornly::Audio
