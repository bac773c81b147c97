#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// Four kinds of strand on a card, a quarter of the picture each, roots along the bottom of each quarter.
Bitmap PaintHairStrands(int size);
/// Gusts that roll across the fur, in red, and that tile.
Bitmap PaintWindTexture(int size);

/// "Fur/HairStrands" and "Fur/WindTexProceduralFur".
void AddFurPictureJobs(Jobs& jobs);

}  // namespace vornly::bake
