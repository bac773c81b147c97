#pragma once

#include "fur/fur_renderer.h"

namespace vornly::fur {

/// The coat as a plain mesh in the body's space at rest, built once as a frame builds it, without motion,
/// culling or steps of detail. Its vertices are the fur mesh's, one for one.
MeshData createProceduralMesh(FurRenderer& fur);

}  // namespace vornly::fur
