#pragma once

namespace vornly::content {

/// The pet's scenes and templates.
void RegisterPetContent();

}  // namespace vornly::content
