#pragma once

#include "engine/gpu/pass.h"

namespace vornly::fur {

/// Where `FurMeshVertex` holds the inputs of shaders/fur/strands.vert.
const Gpu::VertexLayout& FurMeshLayout();

}  // namespace vornly::fur
