/*
 * Listens through the microphone and plays what it heard back as the pet's voice. SetCurrentState
 * runs the leave steps of the old state and the enter steps of the new, and OnFrame drives the
 * cycle: PlayAction waits until the pet may speak, Idle waits for a sound above the threshold,
 * Listen records until silence, and Speak plays the recording and returns to Idle. Capture
 * normally runs on through the cycle into one 20 second buffer, in which m_rec_start_pos and
 * m_rec_end_pos mark the utterance. A touch breaks into the cycle with PlayAction.
 */
#include "app/talk/repeat_state_machine.h"

#include <numeric>

#include "app/talk/player_ani_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/microphone.h"
#include "engine/host/application.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"

namespace vornly::app {
namespace {

constexpr int _Mic_Rec_Freq = 10000;
constexpr int kCaptureSeconds = 20;
constexpr float _Mic_Max_Rec_Sec = 15;
constexpr float _AvgVol_DurationStart = 0.8f;  // this much silence ends an utterance
constexpr float kPreRoll = 0.5f;
constexpr float kDeafAfterIdle = 0.5f;

bool MayCapture() { return Application::HasPermission(Microphone::kPermission); }

/// Until the speaker is quiet, the pet would hear itself.
bool IsSpeakerQuiet() {
  std::array<float, 64> spectrum;
  Audio::Spectrum(spectrum);
  return std::reduce(spectrum.begin(), spectrum.begin() + 4) +
             std::reduce(spectrum.end() - 4, spectrum.end()) <
         0.01f;
}

}  // namespace

void RepeatStateMachine::OnCreate() {
  Application::BackgroundChanged.Add(this, &RepeatStateMachine::OnBackground);
}

// Starting in PlayAction makes the machine wait for PlayerAni, and for the pet's own sound to end,
// before it listens.
void RepeatStateMachine::OnEnable() { SetCurrentState(RepeatStates::PlayAction); }

void RepeatStateMachine::OnStart() { PlayerAni = FindInScene<PlayerAniController>(); }

void RepeatStateMachine::OnDisable() {
  Log::Info(" ======= Repeat Disabled");
  StopRecording();
}

void RepeatStateMachine::OnBackground(bool in_background) {
  if (!live()) return;
  if (in_background) {
    IsPaused = true;
    Log::Info(" ======= Enter Pause");
    StopRecording();
  } else if (std::exchange(IsPaused, false)) {
    Log::Info(" ======= Exit Pause");
    SetCurrentState(RepeatStates::Idle);
  }
}

void RepeatStateMachine::SetCurrentState(RepeatStates next) {
  if (next == state || (state == RepeatStates::Stop && next != RepeatStates::Restart)) return;
  if (state == RepeatStates::Listen) {
    // Taken before Speak starts, which compares it with the start to tell whether the utterance
    // wrapped.
    m_rec_end_pos = Microphone::Position();
    ShowListening(false);
  } else if (state == RepeatStates::Speak) {
    // A wrapped utterance that is still being stitched must not start to play in another state.
    StopRoutine(speaking_);
    ShowSpeaking(false);
    detector_.ForgetLevel();
  }

  state = next == RepeatStates::Restart ? RepeatStates::Idle : next;
  switch (state) {
    case RepeatStates::Idle: return EnterIdle();
    case RepeatStates::Listen: return EnterListen();
    case RepeatStates::Speak: speaking_ = StartRoutine(Speak()); return;
    case RepeatStates::PlayAction: return EnterPlayAction();
    default: return StopAndReset();
  }
}

void RepeatStateMachine::OnFrame() {
  switch (state) {
    case RepeatStates::Idle: return RunIdle();
    case RepeatStates::Listen: return RunListen();
    case RepeatStates::Speak: return RunSpeak();
    case RepeatStates::PlayAction:
      if (PlayerAni && PlayerAni->IsCanSpeak()) SetCurrentState(RepeatStates::Idle);
      return;
    default: return;
  }
}

void RepeatStateMachine::EnterIdle() {
  ShowListening(false);
  ShowSpeaking(false);
  // OnFrame never leaves Pause, so without the permission the machine rests there until another
  // SetCurrentState, such as a reaction's PlayAction, leads back here and the permission is
  // checked again.
  if (!MayCapture()) return SetCurrentState(RepeatStates::Pause);
  StopAndReset();
  IdleStartTime = Time::Now();
}

void RepeatStateMachine::RunIdle() {
  if (!MayCapture() || !Microphone::IsCapturing()) return;
  // The level is not measured for the first 0.5 s, so the tail of a sound just ended does not
  // start Listen.
  if (Time::Now() - IdleStartTime >= kDeafAfterIdle) MeasureLevel(true);
  m_rec_start_pos = Microphone::Position();
  if (detector_.level() > detector_.threshold()) SetCurrentState(RepeatStates::Listen);
}

void RepeatStateMachine::EnterListen() {
  ShowListening(true);
  detector_.ForgetLevel();
  _AvgVol_Duration = _AvgVol_DurationStart;
  AudioSoucePlay->Stop();
  if (Microphone::IsCapturing()) {
    constexpr int kCaptureLength = kCaptureSeconds * _Mic_Rec_Freq;
    _Had_Rec_Secs = kPreRoll;
    m_rec_end_pos = m_rec_start_pos;
    // Reaches back 5000 frames, the 0.5 s of kPreRoll, to catch the start of the sound that raised
    // the level. From position 2000 this gives 2000 - 5000 + 200000 = 197000; without the added
    // length it would be negative.
    m_rec_start_pos = (Microphone::Position() - _Mic_Rec_Freq / 2 + kCaptureLength) % kCaptureLength;
  } else {
    AudioSouceListen->clip = Microphone::Start(false, kCaptureSeconds, _Mic_Rec_Freq);
    _Had_Rec_Secs = 0;
    m_rec_start_pos = m_rec_end_pos = 0;
  }
}

void RepeatStateMachine::RunListen() {
  if (!PlayerAni || !PlayerAni->IsCanSpeak()) return SetCurrentState(RepeatStates::PlayAction);
  MeasureLevel(false);
  _Had_Rec_Secs += Time::Delta();
  const bool is_loud = detector_.level() >= detector_.threshold();
  _AvgVol_Duration = is_loud ? _AvgVol_DurationStart : _AvgVol_Duration - Time::Delta();
  // A loud frame renews the 0.8 s of allowed silence. Without silence the recording ends at 14.4
  // s, before the 20 s buffer can overwrite its start.
  if (_AvgVol_Duration <= 0 || _Had_Rec_Secs + 0.6f >= _Mic_Max_Rec_Sec) SetCurrentState(RepeatStates::Speak);
}

Routine RepeatStateMachine::Speak() {
  ShowSpeaking(true);
  ShowListening(false);
  _Had_Ply_Secs = 0;
  detector_.ForgetLevel();
  AudioSoucePlay->clip = nullptr;
  if (!Microphone::IsCapturing() || !AudioSouceListen->clip) co_return SetCurrentState(RepeatStates::Idle);

  // Turning the copy puts the utterance first, wrapped or not; playback is cut before the older sound.
  auto clip = std::make_shared<AudioClip>(*AudioSouceListen->clip);
  clip->name = "audio";
  // With a start at 197000, that frame moves to 0 and frame 2000 to 5000. A copy is turned because
  // the microphone goes on writing to the original.
  std::ranges::rotate(clip->samples, clip->samples.begin() + m_rec_start_pos);
  AudioSoucePlay->clip = clip;
  if (m_rec_end_pos < m_rec_start_pos) co_await Seconds(0.3f);
  AudioSoucePlay->Play();
}

void RepeatStateMachine::RunSpeak() {
  // A pre-roll of 0.5 s, 2 s of speech and 0.8 s of silence make 3.3 s, of which about 3.03 are
  // played: a third of the closing silence is dropped.
  const float cut = _Had_Rec_Secs - _AvgVol_DurationStart / 3;
  if (_Had_Ply_Secs < cut) {
    _Had_Ply_Secs = AudioSoucePlay->PlaybackTime();
    return;
  }
  AudioSoucePlay->Stop();
  _Had_Ply_Secs += Time::Delta();
  // Idle returns no sooner than 1 s past the cut, and then only once the speaker is quiet.
  if (_Had_Ply_Secs - 1 >= cut && IsSpeakerQuiet()) SetCurrentState(RepeatStates::Idle);
}

void RepeatStateMachine::EnterPlayAction() {
  ShowSpeaking(false);
  ShowListening(false);
  AudioSoucePlay->Stop();
}

void RepeatStateMachine::MeasureLevel(bool adapts) {
  if (AudioSouceListen->clip)
    detector_.Measure(*AudioSouceListen->clip, Microphone::Position(), Time::Delta(), adapts);
}

void RepeatStateMachine::ShowListening(bool listening) {
  if (PlayerAni) PlayerAni->SetListenState(listening);
}

void RepeatStateMachine::ShowSpeaking(bool speaking) {
  if (PlayerAni) PlayerAni->SetSpeakState(speaking);
}

void RepeatStateMachine::StopAndReset() {
  detector_.ForgetLevel();
  AudioSoucePlay->Stop();
  AudioSoucePlay->clip = nullptr;
  ShowSpeaking(false);
  ShowListening(false);
  // A capture that is already running is kept, so its buffer and positions carry over from state
  // to state.
  if (!MayCapture() || !Microphone::Exists() || Microphone::IsCapturing()) return;
  Log::Info("Start Record");
  AudioSouceListen->clip = Microphone::Start(true, kCaptureSeconds, _Mic_Rec_Freq);
}

void RepeatStateMachine::StopRecording() {
  // Written directly, because entering Pause through SetCurrentState runs StopAndReset, which
  // starts a capture when none is running.
  state = RepeatStates::Pause;
  StopAllRoutines();
  for (const Ref<AudioSource>& source : {AudioSouceListen, AudioSoucePlay}) {
    source->Stop();
    source->clip = nullptr;
  }
  if (!Microphone::IsCapturing()) return;
  Log::Info("End Record");
  Microphone::End();
}

}  // namespace vornly::app
