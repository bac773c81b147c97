#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/object.h"

namespace vornly::content {

/// Pops its object in on one trigger and shrinks it away on the other; it starts hidden.
Ref<Animator> AddBannerAnimator(Object& banner, std::string show, std::string hide);
/// Empties the ring image at `ring` over `seconds`, from the moment its object is shown, then rests in
/// "finish".
Ref<Animator> AddClockAnimator(Object& root, std::string ring, float seconds);

/// Swells `target` and lets it settle each time the app raises `KelmActionCall` with `sender`.
void PunchOn(Object& target, const std::string& sender, float swell = 1.3f);
/// Sways `target` toward where it stands, for good: a hint to follow.
void Beckon(Object& target, Vec2 from);

}  // namespace vornly::content
