#pragma once

#include "bake/sculpt/field.h"

namespace vornly::bake {

struct Fineness {
  int triangles = 0;
  int texture_size = 0;
};

/// Turns a sculpt into skinned, textured models. The sculpt must outlive it.
class Sculptor {
 public:
  struct CloseUp {
    /// Beside the bones it has up to four nodes: "Body", "Trim" (the other matte pieces), "Gloss" and
    /// "Glints".
    ModelData model;
    Bitmap fur_map;  // see `BakeFurMap`
  };

  explicit Sculptor(const Sculpt& sculpt);

  CloseUp BuildCloseUp(Fineness fineness) const;
  /// All in one node, "Body", so that it is drawn with one call.
  ModelData BuildDistant(Fineness fineness) const;

 private:
  /// A mesh for each piece, and a model that has all but its meshes.
  std::pair<std::vector<MeshData>, ModelData> Prepare(Fineness fineness) const;

  const Sculpt& sculpt_;
  std::vector<Field> fields_;
  std::vector<MeshData> dense_;
};

}  // namespace vornly::bake
