/*
 * Plays known tones through the mixer and measures the recorded result: length, pitch and
 * loudness. The fixture starts recording before anything plays, so times in the recording count
 * from the start of each test. The last two tests cover the microphone and the WAV format.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/sound_analysis.h"

namespace vornly::testing {
namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    source.clip = std::make_shared<AudioClip>(Tone(440, 1));
    Audio::StartRecording();
  }

  AudioSource& source = Object::Create("source").Add<AudioSource>();
  // A reference kept for the whole test, so it also shows what is recorded after a restart.
  const AudioClip& heard = Audio::Recording();
};

TEST_F(AudioTest, ASourcePlaysOnRealTimeAndShowsInTheSpectrum) {
  // Game time stands still from here on, yet the sound must go on.
  Time::SetScale(0);
  source.Play();
  RunSeconds(0.4f);
  EXPECT_NEAR(source.PlaybackTime(), 0.4f, 0.01f);
  std::array<float, 64> bands;
  Audio::Spectrum(bands);
  EXPECT_EQ(std::ranges::max_element(bands) - bands.begin(), 1);

  RunSeconds(0.7f);
  EXPECT_FALSE(source.IsPlaying());
  // The clip lasts 1 second although 1.1 seconds were run, so it must stop by itself and not
  // repeat.
  EXPECT_NEAR(LoudSpan(heard)->length(), 1, 0.01f);
}

TEST_F(AudioTest, APitchShiftKeepsTheDuration) {
  source.group = &AudioMixer::Named("Test").Group("Volume", {Effects::PitchShift(12)});
  source.Play();
  RunSeconds(2);
  const Span span = *LoudSpan(heard);
  EXPECT_NEAR(span.length(), 1, 0.05f);
  // Twelve semitones make an octave, which doubles 440 to 880.
  EXPECT_NEAR(PitchOf(heard, span), 880, 10);
}

TEST_F(AudioTest, GroupVolumesGoFromSilenceToTheLimiter) {
  AudioMixer& mixer = AudioMixer::Named("Test");
  source.group = &mixer.Group("Volume");
  source.loop = true;
  EXPECT_FALSE(mixer.SetDecibels("Unknown", 0));
  mixer.SetDecibels("Volume", -80);
  source.Play();
  RunSeconds(1.5f);
  // Exactly 0, so -80 decibels has to mean silence and not merely a very faint sound.
  EXPECT_EQ(Peak(heard), 0);

  // An absurd gain, to show that the limiter holds the peak near 0.95.
  mixer.SetDecibels("Volume", 1e9f);
  RunSeconds(0.5f);
  EXPECT_NEAR(Peak(heard), 0.95f, 0.01f);

  source.object().SetActive(false);
  RunSeconds(0.5f);
  // The source went off at 2.0 seconds, and searching from 2.1 leaves it a moment to fade.
  EXPECT_FALSE(LoudSpan(heard, 2.1f));
}

// A game that hushes everything hushes the sounds that belong to nothing too, and nonsense hushes rather than
// deafens.
TEST_F(AudioTest, TheWholeVolumeHushesEverySound) {
  source.loop = true;
  source.Play();
  for (const float hush : {0.f, NAN, -1.f}) {
    Audio::SetVolume(hush);
    // Lets the new volume take hold before the recording restarts, so sound from before the change
    // is not measured.
    RunSeconds(0.1f);
    Audio::StartRecording();
    Audio::Play(std::make_shared<AudioClip>(Tone(660, 0.3f)));
    RunSeconds(0.5f);
    EXPECT_LT(Peak(heard), 1e-3f) << hush;
  }
  Audio::SetVolume(1);
  RunSeconds(0.1f);
  Audio::StartRecording();
  RunSeconds(0.2f);
  // The looping source is heard again without another Play, so hushing must not have stopped it.
  EXPECT_GT(Peak(heard), 0.1f);
}

TEST_F(AudioTest, TheMicrophoneHearsTheRoomAtItsOwnRateAndWraps) {
  const Asset<AudioClip> capture = Microphone::Start(true, 1, 10000);
  Microphone::PlayInRoom(Tone(300, 2));
  RunSeconds(1.2f);
  // 1.2 seconds at 10000 samples a second make 12000, which wraps in the one-second buffer to
  // 2000.
  EXPECT_NEAR(Microphone::Position(), 2000, 2);
  // The newest sound meets the oldest at 0.2 seconds, so the measured stretch keeps clear of that
  // seam.
  EXPECT_NEAR(PitchOf(*capture, {0.3f, 0.9f}), 300, 3);
}

TEST(WavTest, SurvivesARoundTripAndRefusesOtherFiles) {
  const std::string bytes = Tone(440, 0.1f).EncodeWav();
  EXPECT_NEAR(Peak(*AudioClip::DecodeWav(bytes)), 0.5f, 1e-3f);
  // Cuts the bytes at each length below 44, the size of a plain WAV header, and expects every such
  // stub to be refused.
  for (size_t size = 0; size < 44; ++size) EXPECT_FALSE(AudioClip::DecodeWav(bytes.substr(0, size)));
}

}  // namespace
}  // namespace vornly::testing
