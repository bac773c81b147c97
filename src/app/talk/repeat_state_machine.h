#pragma once

#include "app/talk/speech_detector.h"
#include "engine/audio/audio_source.h"

namespace vornly::app {

class PlayerAniController;

/// `Restart` is only ever a request: it is the one way out of `Stop`.
enum class RepeatStates { Idle, Listen, Speak, PlayAction, Pause, Stop, Restart };

/// Keeps the microphone capturing, cuts out what was said and has the pet say it back.
class RepeatStateMachine : public Component {
 public:
  Ref<AudioSource> AudioSouceListen;  // holds the capture, and never plays
  Ref<AudioSource> AudioSoucePlay;    // its group is the chosen voice

  RepeatStates currentState() const { return state; }
  void SetCurrentState(RepeatStates next);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnBackground(bool in_background);

  void EnterIdle();
  void EnterListen();
  void EnterPlayAction();
  Routine Speak();

  void RunIdle();
  void RunListen();
  void RunSpeak();

  void MeasureLevel(bool adapts);
  void ShowListening(bool listening);
  void ShowSpeaking(bool speaking);
  void StopAndReset();
  void StopRecording();

  Ref<PlayerAniController> PlayerAni;
  RepeatStates state = RepeatStates::Pause;
  SpeechDetector detector_;
  RoutineId speaking_ = 0;
  float IdleStartTime = 0;
  float _Had_Rec_Secs = 0;     // of this utterance, with what came just before it
  float _Had_Ply_Secs = 0;     // the playback position, and then time since the cut
  float _AvgVol_Duration = 1;  // silence still needed to end the utterance
  int m_rec_start_pos = 0;     // where the utterance lies in the capture
  int m_rec_end_pos = 0;
  bool IsPaused = false;
};

}  // namespace vornly::app
