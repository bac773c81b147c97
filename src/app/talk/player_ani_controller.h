#pragma once

#include <optional>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"

namespace vornly::app {

class RepeatStateMachine;

/// The layer "PlayerAni": the pet's body parts, each named after what it is.
inline constexpr int kPlayerAniLayer = 8;

/// The animator's "TouchType".
enum class TouchCode { None, Head, Belly, LeftFoot, RightFoot, SwipeLeft, SwipeRight, SwipeVertical, Leg };

/// Turns taps on the pet and swipes across it into reactions, and shows it listening and talking.
class PlayerAniController : public Component {
 public:
  /// By touch code - 1, except that entry 6 is the greeting and a vertical swipe takes the last.
  std::vector<Asset<AudioClip>> TouchActions;
  Ref<AudioSource> AudioSet;
  Ref<Object> HeadPos;
  Vec3 EffectOffset{};
  Ref<Object> ClickHeadEffect;
  Ref<RepeatStateMachine> repeatSet;

  bool isMove = false;  // touches are ignored
  int ClickHeadNumber = 0;
  float BeforeTime = 0;  // of the latest tap on the head

  Event<PlayerAniController&, int> MoveComplete;  // the touch code + 5
  Event<PlayerAniController&, int> TouchCall;     // the touch code
  Event<PlayerAniController&, int> ListenCall;    // listening 0 on, 1 off; talking 2 on, 3 off

  bool IsCanSpeak() const;
  void SetListenState(bool on);
  void SetSpeakState(bool on);
  /// Without `Repeat` a clip that is already playing is left alone. `OneShot` plays over whatever plays.
  void PlayAudio(const Asset<AudioClip>& clip, bool Repeat, bool OneShot);
  void ResetPlayerStartPos();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  TouchCode ReadGesture() const;
  void React(TouchCode code);
  void PlayTouchAction(size_t index);
  void CountHeadTaps(TouchCode code);
  void CheckHead();

  Ref<Animator> playerAni;
  Vec3 startPosition{};
  Quat startRatate = kNoRotation;
  Vec2 TouchBegin{};
  float TouchBeginTime = 0;
  bool isCanClick = true;   // the press began outside the interface
  float MoveDistance = 80;  // pixels: a tap stays within it, and a swipe passes it
};

}  // namespace vornly::app
