#pragma once

#include <string>
#include <vector>

#include "engine/resources/bitmap.h"
#include "engine/resources/clip_data.h"
#include "engine/resources/mesh_data.h"

namespace vornly {

/// What a model file holds, in the engine's own space. Indices are -1 for none.
struct ModelData {
  struct Material {
    std::string name;
    Color color = kWhite;  // times the texture, times the vertex colour
    int texture = -1;
    float gloss = 0;
    Color emission = kBlack;
    bool unlit = false;
    bool transparent = false;
    bool double_sided = false;
    float sway = 0;  // in the wind
  };

  struct Node {
    std::string name;
    int parent = -1;  // parents come first
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    int mesh = -1;  // a mesh with influences is skinned to `joints`
    int material = -1;
  };

  struct Joint {
    int node = -1;
    Mat4 inverse_bind = kIdentity;  // from the model's space to the joint's, at rest
  };

  std::vector<Node> nodes;
  std::vector<MeshData> meshes;
  std::vector<Material> materials;
  std::vector<Bitmap> textures;
  std::vector<Joint> joints;
  std::vector<ClipData> clips;
};

}  // namespace vornly
