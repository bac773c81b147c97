#pragma once

#include "fur/fur_renderer.h"

namespace vornly::fur {

/// The coat as a plain mesh in the body's space at rest, built once as a frame builds it, without motion,
/// culling or steps of detail. Its vertices are the fur mesh's, one for one, each bound to the bones as the
/// nearest corner of its strand's root triangle is (none when the body has no weights).
MeshData createProceduralMesh(FurRenderer& fur);
/// Those weights, by the layers' cards; none when the body's mesh has none.
std::vector<MeshData::Influence> createBoneWeights(const FurContainer& fur, const MeshData& body,
                                                   const std::vector<Vec3>& positions);

}  // namespace vornly::fur
