#pragma once

namespace vornly::content {

/// The lane runner's chapter map, its three roads and their templates.
void RegisterRunnerContent();

}  // namespace vornly::content
