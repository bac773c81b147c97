#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// The six pictures in "PuzzleTexture", and the board's flat shapes and cloth in "Puzzle".
void AddPuzzlePictureJobs(Jobs& jobs);
void AddPuzzleSoundJobs(Jobs& jobs);

}  // namespace vornly::bake
