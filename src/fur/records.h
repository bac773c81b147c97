#pragma once

#include "engine/core/math.h"

// Records as the fur's kernels read them: tightly packed, little-endian, matrices by columns.
namespace vornly::fur {

#pragma pack(push, 1)

struct HairStrandStruct {
  Vec4 bend{1};
  Mat4 scaleMatrix{1};
  Mat4 rootAndOrientationMatrix{0};
  Vec2 uv{};
  Vec2 uvOffset{};
  Vec3 triangles{};
  Vec3 barycentricCoordinates{};
  float windContribution = 1;
  int32_t clumpIndices = -1;
  float clumpMask = 1;
  Vec4 twist{};
  Vec4 overrideColor{0, 0, 0, 1};

  static constexpr int size = 228;
};

struct StrandGroomStruct {
  Vec2 flowDirectionRoot{0.49f};
  Vec2 flowDirectionBend{0.49f};
  Vec2 flowDirectionOrientation{0.49f};
  Vec2 scale{0.49f};
  float raise = 1;
  float isErased = 0;
  float windContribution = 1;
  float clumpMask = 1;
  Vec4 twist{};
  Vec4 overrideColor{0, 0, 0, 1};

  static constexpr int size = 80;
  /// The groom of a strand with no groomed neighbour.
  static StrandGroomStruct zero() { return {}; }
  /// Not erased, whatever this is.
  StrandGroomStruct Clone() const {
    StrandGroomStruct copy = *this;
    copy.isErased = 0;
    return copy;
  }
  StrandGroomStruct convertToStruct() const { return *this; }
  static StrandGroomStruct convertFromStruct(const StrandGroomStruct& record) { return record; }
  bool operator==(const StrandGroomStruct&) const = default;
};

/// A source vertex as the baker leaves it, in the body's space. The tangent points the way the coat is
/// combed.
struct MeshProperties {
  Vec3 sourceVertex;
  Vec3 sourceNormal;
  Vec4 sourceTangent;
};

/// A sphere has `position2` at `kSphereMark`.
struct ColliderStruct {
  Vec3 position;
  Vec3 position2;
  float radius;
};
inline constexpr Vec3 kSphereMark{-1000, 0, 0};

/// A card vertex as the card baker leaves it.
struct CardVertex {
  Vec3 position;
  Vec3 normal;
  Vec4 color;  // how much the row follows motion, the row, 0, 1
  Vec2 uv, uv2;
  float row, column;
};

/// What the fur mesh holds for each vertex.
struct FurMeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec4 tangent;
  Vec4 color;
  Vec2 uv0, uv1, uv2, uv3;
};

#pragma pack(pop)

static_assert(sizeof(HairStrandStruct) == HairStrandStruct::size);
static_assert(sizeof(StrandGroomStruct) == StrandGroomStruct::size);
static_assert(sizeof(MeshProperties) == 40);
static_assert(sizeof(ColliderStruct) == 28);
static_assert(sizeof(CardVertex) == 64);
static_assert(sizeof(FurMeshVertex) == 88);

inline constexpr int kNodeSize = 64, kRestPositionSize = 32, kClumpPointSize = 16;

}  // namespace vornly::fur
