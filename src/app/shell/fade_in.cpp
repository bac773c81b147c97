/*
 * Draws a cover over the screen each late frame, with an opacity that follows the time since
 * Begin.
 */
#include "app/shell/fade_in.h"

#include "engine/scene/time.h"
#include "engine/ui/overlay.h"

namespace vornly::app {

void FadeIn::OnCreate() {
  // The newest fade replaces the one before it.
  if (Instance) Instance->Destroy();
  Instance = this;
}

void FadeIn::OnStart() {
  if (BackGround) BaseColor = kWhite;
  if (IsInitFade) StartFadeOut(FadeTime);
}

void FadeIn::Begin(float duration, bool fades_in, bool fades_out) {
  IsFadeIn = fades_in;
  IsFadeOut = fades_out;
  StartTime = Time::Now();
  FadeTime = duration;
  t = 0;
  Done = false;
}

void FadeIn::OnLateFrame() {
  // Checked before drawing, so a finished fade is still drawn at its final opacity and goes a
  // frame later.
  if (Done && AutoDestroy) Destroy();
  // A duration of zero counts as finished at once and avoids the division.
  const float progress = FadeTime > 0 ? Clamp01((Time::Now() - StartTime) / FadeTime) : 1;
  if (IsFadeIn || IsFadeOut) {
    t = IsFadeIn ? progress : 1 - progress;
    if (progress == 1) {
      (IsFadeIn ? IsFadeIn : IsFadeOut) = false;
      Done = true;
      // A clearing that follows is timed from here and gets its full duration.
      StartTime = Time::Now();
    }
  }
  if (t > 0) Overlay::DrawTexture(BackGround, BaseColor.WithAlpha(t));
}

}  // namespace vornly::app
