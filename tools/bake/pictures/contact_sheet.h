#pragma once

#include <string>
#include <vector>

#include "engine/resources/bitmap.h"

namespace vornly::bake {

struct SheetOptions {
  std::vector<std::string> models;  // names, or folders of them
  std::string clip_file;            // when given, each model gets a row for each clip
  std::vector<std::string> clips;   // empty: all in the file
  int cell = 240;                   // pixels
  int columns = 8;
  float yaw = 25;
};

/// Baked models side by side, for an artist to judge. It needs an `Engine`.
Bitmap RenderContactSheet(const SheetOptions& options);

}  // namespace vornly::bake
