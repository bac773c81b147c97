#pragma once

#include "engine/core/color.h"
#include "engine/ui/element.h"

namespace vornly {

class Painter;

/// Something drawn in its object's element.
class Visual : public Component {
 public:
  Color color = kWhite;
  /// Whether its rectangle stops the pointer, however clear it is.
  bool takes_pointer = false;

  Element& element() const { return object().GetOrAdd<Element>(); }

  /// A second colour that multiplies all of it; white at first.
  Color fade() const;
  /// Takes `fade` from where it is now to `target`, on unscaled time. No time is at once.
  void CrossFade(Color target, float seconds);
  void CrossFadeAlpha(float alpha, float seconds) { CrossFade(fade_to_.WithAlpha(alpha), seconds); }

  virtual void Paint(Painter& painter, const Rect& rect) = 0;
  /// Whether painting it draws glyphs, which are made on first use.
  virtual bool HasGlyphs() const { return false; }

 private:
  void OnCreate() final;

  Color fade_from_ = kWhite, fade_to_ = kWhite;
  double fade_start_ = 0;
  float fade_seconds_ = 0;
};

}  // namespace vornly
