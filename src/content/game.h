#pragma once

#include "engine/host/command_line.h"

namespace vornly::content {

/// Registers every scene and template, and asks for the first scene, which the next frame enters. Call it
/// once the engine runs. Throws a `StartupError` when the assets or that scene are missing.
void StartGame(const GameOptions& options);

}  // namespace vornly::content
