#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace vornly::drive {

/// Runs each line as it arrives; docs/driving.md lists them. What `list` finds goes to `output`. Throws a
/// `DriveError` that names the first line to fail.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

/// Throws a `DriveError` when it cannot.
void SaveFile(const std::string& path, std::string_view bytes);

}  // namespace vornly::drive
