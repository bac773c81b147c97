/*
 * Drives an object's position or scale along an easing curve, frame by frame. SetUp derives the
 * two ends and beginTween stamps the start; OnFrame then waits out the delay, applies the curve,
 * and at the end restarts or sends the message.
 */
#include "runner/tween/kelm_tweener.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "runner/tween/message.h"

namespace vornly::runner {
namespace {

/// Calls closer together than this start a tween once.
constexpr float kDebounce = 0.1f;

}  // namespace

void KelmTweener::OnEnable() {
  tweenRepeat = tweenRepeatCount;
  // The first enable leaves SetUp to OnStart; later ones call it here.
  if (++enabledCount > 1) SetUp();
}

void KelmTweener::OnStart() { SetUp(); }

void KelmTweener::SetUp() {
  if (selectedType == TweenerType::Position && UseSlidersForPosition) {
    tweenFinish = object().position();
    // The placed position is the end: x 3 with OutX 2 starts at 6, while a coordinate of 0 stays
    // 0.
    tweenBegin = {tweenFinish.x * OutX, tweenFinish.y * OutY, tweenFinish.z};
    if (delayTime != 0) object().SetPosition(tweenBegin);
  } else if (selectedType == TweenerType::Scale) {
    UseSlidersForPosition = false;
  }
  if (useScaleAmount) {
    tweenBegin = object().local_scale() * ScaleAmount;
    tweenFinish = object().local_scale();
  }
  beginTween();
}

void KelmTweener::beginTween() {
  const float now = Scenes::TimeSinceLoad();
  if (lastTime >= 0 && now - lastTime < kDebounce) return;
  lastTime = now;
  startTime = Time::Now();
  canSendMessageOnComplete = true;
}

void KelmTweener::Apply(Vec3 value) {
  if (selectedType == TweenerType::Position) {
    object().SetPosition(value);
  } else {
    object().SetLocalScale(value);
  }
}

void KelmTweener::OnFrame() {
  if (timetoFinishTween == 0) {
    object().SetPosition(tweenFinish);
    return;
  }
  const float start = startTime + delayTime, now = Time::Now();
  if (now < start) return;
  if (now <= start + timetoFinishTween) {
    Apply(
        Equations::ChangeVector(now - start, tweenBegin, tweenFinish - tweenBegin, timetoFinishTween, ease));
    return;
  }
  Apply(tweenFinish);
  if (loopTween) {
    // Clears the debounce, which would otherwise swallow the restart of a tween shorter than 0.1
    // s.
    lastTime = -1;
    beginTween();
  } else if (selectedType == TweenerType::Scale && tweenRepeat >= 2) {
    --tweenRepeat;
    lastTime = -1;
    beginTween();
  }
  if (canSendMessageOnComplete) {
    SendMessage(reciver ? *reciver : object(), functionName);
    canSendMessageOnComplete = false;
  }
  if (canDisableScript && tweenRepeatCount == 1) SetEnabled(false);
}

}  // namespace vornly::runner
