#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace vornly::content {

/// The templates in "Craft/Effects".
void RegisterCraftEffects();

// Effects that last. Each answers the object that it adds to `parent`.
/// Flames, sparks and a flickering light. A campfire's `size` is 1.
Object& AddFire(Object& parent, Vec3 place, float size);
Object& AddSmoke(Object& parent, Vec3 place, Color color, float radius = 0.1f);
Object& AddTwinkle(Object& parent, Vec3 place, Color color, float radius);
Object& AddBees(Object& parent, Vec3 place);
/// Water that arcs away along +z.
Object& AddPouring(Object& parent, Vec3 place);
Object& AddLamp(Object& parent, Vec3 place, Color color, float range);
/// A sound that plays on and on, from its object's place when `spatial`, else all around.
AudioSource& AddLoop(Object& object, std::string_view sound, bool spatial);

}  // namespace vornly::content
