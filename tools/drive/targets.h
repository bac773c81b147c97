#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// Finds things as a player would point at them. Positions are pixels from the bottom-left corner.
// A name may be led by those of ancestors, to tell namesakes apart: "VoicePanel/Close".
namespace vornly::drive {

struct Target {
  std::string name;
  Vec2 position;
};

std::vector<Object*> FindActive(std::string_view name);

/// The middle of its element, or else of its collider or its renderer. Of namesakes, one that is not covered
/// is preferred. Throws a `DriveError` when none is on the screen.
Vec2 ScreenPositionOf(std::string_view name);
/// As the main camera sees it. Throws a `DriveError` when it is off the screen.
Vec2 ScreenPositionOf(Vec3 world);

/// The controls that would respond, then the colliders in plain view.
std::vector<Target> ListTargets();

}  // namespace vornly::drive
