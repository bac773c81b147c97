#pragma once

#include <functional>
#include <string>

/// The desktop's opener, for links and files. Main thread only.
namespace vornly::Desktop {

/// Hands a link, or a file's absolute path, to the opener, never through a shell. `on_failure` runs on a
/// later frame when there is none or it refuses. A headless run only logs it.
void Open(const std::string& target, std::function<void()> on_failure);

/// For the engine.
void RunFrame();

}  // namespace vornly::Desktop
