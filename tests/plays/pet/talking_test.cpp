/*
 * Holds whole conversations with the pet: a synthesised sentence is played into the simulated
 * room, the talk loop hears it, and the recorded output is measured for timing, pitch, rhythm and
 * loudness. WaitUntilItListens has to come before Converse, as it brings the loop to Idle and
 * starts the recording that Converse reads. The other tests disturb the loop with an endless
 * sound, a touch, the background, an unplugged microphone or a refused permission, and check where
 * it ends up.
 */
#include "app/talk/repeat_state_machine.h"
#include "engine/audio/audio.h"
#include "engine/audio/microphone.h"
#include "engine/host/application.h"
#include "engine/host/settings.h"
#include "engine/scene/find.h"
#include "plays/pet/speech.h"
#include "plays/play_test.h"

namespace vornly::testing {
namespace {

using app::RepeatStates;

class TalkingTest : public PlayTest {
 protected:
  static app::RepeatStateMachine& Loop() { return *FindInScene<app::RepeatStateMachine>(); }
  bool Reaches(RepeatStates state, float seconds = 20) {
    return Until([state] { return Loop().currentState() == state; }, seconds);
  }

  // A failed ASSERT here leaves only this helper, so the calling test still runs on.
  void WaitUntilItListens() {
    ASSERT_TRUE(Reaches(RepeatStates::Idle));
    Wait(3.5f);
    Audio::StartRecording();
  }

  /// Says the sentence, and answers when the pet said it back.
  Span Converse() {
    Microphone::PlayInRoom(speech);
    // The && chain enforces the order: each state is awaited only after the one before it was
    // reached.
    EXPECT_TRUE(Reaches(RepeatStates::Listen) && Reaches(RepeatStates::Speak) && Reaches(RepeatStates::Idle));
    // The recording holds what the game plays, not the sentence spoken in the room, so the loud
    // span is the pet's answer. If nothing was loud, value() throws and the test fails.
    return LoudSpan(Audio::Recording()).value();
  }

  const AudioClip speech = Speech(data_folder.path());
  // Must stay declared after speech, since members are initialised in declaration order and this
  // one reads it.
  const Span spoken = LoudSpan(speech).value();
};

TEST_F(TalkingTest, FromLaunchThePetSaysItBackInAChildsVoiceAndSilenceGivesNothing) {
  options.game.engine.validate = true;
  Launch();
  Play("until scene MainScene");
  WaitUntilItListens();
  driver->Shot();
  Wait(5);
  EXPECT_FALSE(LoudSpan(Audio::Recording(), 0, 0.001f));

  // Restarted just before the sentence is played, so times in the recording and in the speech clip
  // share a start and answer.begin can be compared with spoken.end.
  Audio::StartRecording();
  const Span answer = Converse();
  EXPECT_GT(answer.begin, spoken.end);
  EXPECT_NEAR(answer.length(), spoken.length(), 0.15f);
  // Six semitones up is a frequency ratio of 2^(6/12), about 1.41.
  EXPECT_NEAR(SemitonesBetween(speech, Audio::Recording(), answer), 6, 0.5f);
  EXPECT_GT(RhythmLikeness(speech, spoken, Audio::Recording(), answer.begin), 0.7f);
}

TEST_F(TalkingTest, EachVoiceSoundsAsItsNameSays) {
  struct Voice {
    const char* name;
    // Left out for Robot and given as {} for Ghost; the pitch check is then skipped. A missing
    // rings_on is false.
    std::optional<float> semitones;  // none where the effects blur the pitch
    bool rings_on;
  };
  Launch("MainScene");
  for (const auto& [name, semitones, rings_on] : {Voice{"Common", 0},
                                                  {"Robot"},
                                                  {"Zombie", -6},
                                                  {"Deep", -4},
                                                  {"Giant", -9, true},
                                                  {"Echo", 0, true},
                                                  {"Ghost", {}, true},
                                                  {"Cave", 0, true},
                                                  {"Chipmunk", 12}}) {
    SCOPED_TRACE(name);
    Play(fmt::format("wait 0.6\ntap Voice\ntap {}\ntap Close", name));
    WaitUntilItListens();
    const Span answer = Converse();
    if (semitones) {
      EXPECT_NEAR(SemitonesBetween(speech, Audio::Recording(), answer), *semitones, 0.8f);
    }
    // How much longer the answer stays audible than the sentence. The low threshold of 0.01
    // catches a fading echo, and more than 0.2 seconds counts as ringing on.
    const float tail =
        LoudSpan(Audio::Recording(), 0, 0.01f)->length() - LoudSpan(speech, 0, 0.01f)->length();
    EXPECT_EQ(tail > 0.2f, rings_on) << tail;
    EXPECT_THAT(Peak(Audio::Recording()), ::testing::AllOf(::testing::Gt(0.25f), ::testing::Le(0.951f)));
  }
}

TEST_F(TalkingTest, SpeechThatWrapsAroundTheCaptureComesBackWhole) {
  Launch("MainScene");
  WaitUntilItListens();
  // Waits until the capture position is far along, so the sentence starts near the end of the
  // buffer and continues at its beginning.
  ASSERT_TRUE(Until([] { return Microphone::Position() > 190000; }));
  Audio::StartRecording();
  const Span answer = Converse();
  EXPECT_GT(RhythmLikeness(speech, spoken, Audio::Recording(), answer.begin), 0.7f);
}

TEST_F(TalkingTest, NothingLeavesTheLoopStuck) {
  Launch("MainScene");
  WaitUntilItListens();

  Microphone::PlayInRoom(Tone(300, 30));
  ASSERT_TRUE(Reaches(RepeatStates::Listen));
  EXPECT_TRUE(Reaches(RepeatStates::Speak, 14.1f)) << "an endless sound is cut off";
  Tap("Belly");
  EXPECT_EQ(Loop().currentState(), RepeatStates::PlayAction) << "a touch interrupts";
  Wait(20);

  Application::SetInBackground(true);
  EXPECT_FALSE(Microphone::IsCapturing());
  Application::SetInBackground(false);
  // This also restarts the recording, so the silence check at the end covers only the interrupted
  // sentence.
  WaitUntilItListens();

  Microphone::PlayInRoom(speech);
  ASSERT_TRUE(Reaches(RepeatStates::Listen));
  Microphone::Unplug();
  EXPECT_TRUE(Reaches(RepeatStates::Idle)) << "the microphone went in mid-sentence";
  EXPECT_FALSE(LoudSpan(Audio::Recording()));
}

TEST_F(TalkingTest, WithoutPermissionThePetOnlyReacts) {
  Application::RefusePermission(Microphone::kPermission);
  Launch("MainScene");
  Play("wait 4\ntap Head");
  EXPECT_EQ(Loop().currentState(), RepeatStates::PlayAction);
  // Without a microphone the loop comes to rest in Pause after a reaction, where it would
  // otherwise return to Idle and listen.
  EXPECT_TRUE(Reaches(RepeatStates::Pause));
  EXPECT_FALSE(Microphone::IsCapturing());
}

TEST_F(TalkingTest, TheVoiceAndItsVolumeAreRemembered) {
  LaunchAndQuit("MainScene", [&] { Play("wait 1\ntap Voice\ntap Deep\ntap Volume"); });
  Launch("MainScene");
  EXPECT_NEAR(Settings::GetFloat("CurrentVolume"), -2.5f, 0.5f);
  WaitUntilItListens();
  const Span answer = Converse();
  // The same -4 semitones as Deep in the table above, now without choosing it in this run.
  EXPECT_NEAR(SemitonesBetween(speech, Audio::Recording(), answer), -4, 0.5f);
  EXPECT_LT(Peak(Audio::Recording()), Peak(speech));
}

}  // namespace
}  // namespace vornly::testing
