#pragma once

#include "engine/anim/animator.h"

namespace vornly::content {

/// Pops its object in on one trigger and shrinks it away on the other; it starts hidden.
Ref<Animator> AddBannerAnimator(Object& banner, std::string show, std::string hide);
/// Empties the ring image at `ring` over `seconds`, from the moment its object is shown, then rests in
/// "finish".
Ref<Animator> AddClockAnimator(Object& root, std::string ring, float seconds);

}  // namespace vornly::content
