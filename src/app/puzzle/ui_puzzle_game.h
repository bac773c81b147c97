#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace vornly::DDP {

/// The puzzle's panels.
class UIPuzzleGame : public Component {
 public:
  Ref<Object> PausePanel, FailedPanel, SuccessPanel, PeekPanel, FireWorks;
  Ref<AudioSource> MusicSource;

  void PauseGame();
  void ResumeGame();
  void ResetGame();
  void ShowPeek();
  void HidePeek() { PeekPanel->SetActive(false); }
  void GameFailed();
  void GameFinished();
  /// To the menu, with an advert on the way when one is ready.
  void ExitGame();
  void DownLoad();
};

}  // namespace vornly::DDP
