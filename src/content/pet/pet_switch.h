#pragma once

namespace vornly::content {

/// "PetSwitch": a small pet scene that holds four animals and switches between them, one of them a bare
/// model made a pet as the scene runs.
void RegisterPetSwitch();

}  // namespace vornly::content
