#pragma once

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace vornly::app {

/// Covers the whole screen: fading "in" brings the cover, and fading "out" clears it.
class FadeIn : public Component {
 public:
  static inline Ref<FadeIn> Instance;

  Asset<Texture> BackGround;  // none: plain `BaseColor`
  Color BaseColor = kBlack;
  bool AutoDestroy = true;  // after one fade, in either direction
  float FadeTime = 0.5f;
  bool IsFadeIn = true;
  bool IsFadeOut = true;
  bool IsInitFade = true;  // the scene begins covered

  /// With `isFadeOut` it clears again afterwards.
  void StartFadeIn(float duration, bool isFadeOut) { Begin(duration, true, isFadeOut); }
  void StartFadeOut(float duration) { Begin(duration, false, true); }

  float opacity() const { return t; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void Begin(float duration, bool fades_in, bool fades_out);

  bool Done = false;
  float StartTime = 0;
  float t = 0;
};

}  // namespace vornly::app
