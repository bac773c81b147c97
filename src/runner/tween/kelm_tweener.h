#pragma once

#include "engine/scene/object.h"
#include "runner/tween/equations.h"

namespace vornly::runner {

/// Moves or scales its object from a start to an end along an easing curve, and says when it is done.
class KelmTweener : public Component {
 public:
  enum class TweenerType { Position, Scale };

  TweenerType selectedType = TweenerType::Position;
  Vec3 tweenBegin{}, tweenFinish{};
  float startTime = 0;
  float timetoFinishTween = 1;
  float delayTime = 0;
  Ease ease = Ease::EaseOutBounce;
  int enabledCount = 0;
  /// The start is the end scaled by these, in x and y.
  bool UseSlidersForPosition = true;
  float OutX = 1, OutY = 1;
  /// The start is the end's scale times this.
  bool useScaleAmount = false;
  float ScaleAmount = 1;
  bool loopTween = false;
  int tweenRepeatCount = 0;
  int tweenRepeat = 0;
  bool canDisableScript = false;
  std::string functionName = "OnComplete";
  Ref<Object> reciver;  // none: its own object
  bool canSendMessageOnComplete = true;
  float lastTime = -1;

  void beginTween();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void SetUp();
  void Apply(Vec3 value);
};

}  // namespace vornly::runner
