#pragma once

#include <optional>

#include "engine/ui/draw/affine.h"
#include "engine/ui/element.h"

namespace vornly {

/// What an element inherits from those above it.
struct Inherited {
  Affine to_canvas;
  float alpha = 1;
  std::optional<Rect> clip;  // in the canvas's space
};

/// `Warming` visits hidden and faded elements too, to make ahead what drawing them will need.
enum class WalkFor { Drawing, Pointer, Warming };

/// Calls `visit(element, inherited)` on each active element at and below `object`, back to front, but not on
/// those that have faded away or, for the pointer, those that let it through.
template <class Visit>
void WalkElements(Object& object, WalkFor purpose, const Visit& visit, Inherited state = {}) {
  constexpr float kInvisible = 0.5f / 255;

  if (Element* element = object.Get<Element>()) {
    if (const AlphaGroup* group = element->group()) {
      if (purpose == WalkFor::Pointer && !group->takes_pointer) return;
      if (purpose != WalkFor::Warming) state.alpha *= Clamp01(group->alpha);
    }
    if (purpose == WalkFor::Drawing) {
      state.alpha *= element->drawn_alpha;
      if (element->drawn_scale != 1) {
        state.to_canvas = state.to_canvas * Affine::Scaling(element->drawn_scale, element->rect().center());
      }
    }
    if (state.alpha < kInvisible) return;
    visit(*element, state);
    if (element->clips) {
      const Rect own = state.to_canvas.Around(element->rect());
      state.clip = state.clip ? state.clip->Intersection(own) : own;
    }
  }

  const Affine to_canvas = state.to_canvas;
  for (Object* child : object.children()) {
    if (!child->active_self() && purpose != WalkFor::Warming) continue;
    state.to_canvas = to_canvas * Affine::PoseOf(*child);
    WalkElements(*child, purpose, visit, state);
  }
}

}  // namespace vornly
