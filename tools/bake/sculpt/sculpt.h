#pragma once

#include "bake/sculpt/shape.h"
#include "bake/sculpt/skeleton.h"

namespace vornly::bake {

/// Shapes that blend with, cut and paint only each other, and become one surface.
struct Piece {
  std::string name;
  std::vector<Shape> shapes;
  float cell = 0.012f;  // of the grid it is meshed on
  float detail = 1;     // its share of triangles and texels, for its size
  bool glossy = false;
  /// For eyes: the colour of an arc painted on the body beneath each, which shows when the eye shrinks away.
  std::optional<Color> lashes;

  /// The body bends with its bones and wears the fur; other pieces are rigid and bare.
  bool is_body() const { return name == "body"; }
};

/// A creature as shapes on a skeleton, in the engine's space. docs/assets.md describes the files.
struct Sculpt {
  Skeleton skeleton;
  std::vector<Piece> pieces;  // the body first
  float fur_length = 0;

  /// Lays a creature's own file over its base. Throws, naming the field, when either is wrong.
  static Sculpt Read(const Json& base, const Json& own);
};

}  // namespace vornly::bake
