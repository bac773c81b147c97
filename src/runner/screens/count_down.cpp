#include "runner/screens/count_down.h"

#include "engine/host/settings.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "runner/core/sound_controller.h"
#include "runner/core/tags.h"
#include "runner/track/game_controller.h"

namespace vornly::runner {

void CountDown::OnStart() {
  started_ = true;
  if (Object* director = FindWithTag(kDirectorTag)) gameControllerScript = director->Get<GameController>();
  tweenPunch();
}

void CountDown::tweenPunch() {
  punch_ = 2.2f;
  if (i >= static_cast<int>(CountDownTextures.size())) {
    if (label) label->SetEnabled(false);
    object().Destroy(0.1f);
    return;
  }
  if (label) label->text = CountDownTextures[i];
  PlaySound(i + 1 < static_cast<int>(CountDownTextures.size()) ? "Click" : "PickUp");
  ++i;
}

void CountDown::OnFrame() {
  // Each number lands with a punch and settles, on real time so that a slow start does not drag it out.
  const float step = Time::UnscaledDelta();
  punch_ += (1 - punch_) * std::min(1.f, step * 9);
  object().SetLocalScale(punch_);
  if (!IsScheduled("tweenPunch")) Schedule("tweenPunch", stepSeconds, [this] { tweenPunch(); });
}

void CountDown::Begin() {
  // Hidden before it ever counted, as the tutorial does, it waits to be shown.
  if (!started_ || std::exchange(begun_, true)) return;
  if (hudParent) hudParent->SetActive(true);
  if (gameControllerScript) gameControllerScript->ON_GAME_Start();
}

void BeatDistance::OnEnable() {
  if (DistanceLabel)
    DistanceLabel->text = fmt::format("{}", std::ceil(Settings::GetFloat("BestDistance", 0)));
}

}  // namespace vornly::runner
