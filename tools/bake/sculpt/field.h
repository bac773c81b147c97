#pragma once

#include "bake/sculpt/sculpt.h"

namespace vornly::bake {

/// The signed distance to a piece's surface, and what that surface looks like. The piece must outlive it.
class Field {
 public:
  struct Look {
    Color color;
    float bare = 0;  // 1 where a cut exposes the surface
  };

  explicit Field(const Piece& piece);

  /// A quicker field with the same surface inside `region`.
  Field Within(const Bounds& region) const;

  float DistanceTo(Vec3 point) const;
  Vec3 NormalAt(Vec3 point) const;
  /// Moves a point that is near the surface onto it.
  Vec3 Project(Vec3 point) const;
  Look LookAt(Vec3 point) const;
  MeshData::Influence InfluenceAt(Vec3 point) const;
  Bounds ComputeBounds() const;

  const Piece& piece() const { return *piece_; }

 private:
  Field() = default;

  const Piece* piece_ = nullptr;
  std::vector<const Shape*> solids_;  // adds and cuts
  std::vector<const Shape*> paints_;
  float widest_blend_ = 0;
};

/// A field for each piece, in the same order.
std::vector<Field> FieldsOf(const Sculpt& sculpt);

}  // namespace vornly::bake
