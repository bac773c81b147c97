// The fur's records, as src/fur/records.h packs them.
#ifndef FUR_RECORDS_GLSL
#define FUR_RECORDS_GLSL

#include "include/bindings.glsl"

struct MeshProperties {
  vec3 sourceVertex, sourceNormal;
  vec4 sourceTangent;  // the way the coat is combed
};

struct HairStrandStruct {
  vec4 bend;
  mat4 scaleMatrix;
  mat4 rootAndOrientationMatrix;
  vec2 uv, uvOffset;
  vec3 triangles, barycentricCoordinates;
  float windContribution;
  int clumpIndices;
  float clumpMask;
  vec4 twist, overrideColor;
};

struct StrandGroomStruct {
  vec2 flowDirectionRoot, flowDirectionBend, flowDirectionOrientation;
  vec2 scale;  // width, height
  float raise, isErased, windContribution, clumpMask;
  vec4 twist, overrideColor;
};

struct CardVertex {
  vec3 position, normal;
  vec4 color;  // how much the row follows motion, the row's height, 0, 1
  vec2 uv, uv2;
  float row, column;
};

// A node of a strand: one for each row of its card.
struct VerletNode {
  vec4 position;
  vec4 previous;
  vec4 velocity;  // what the last step moved it by
  vec4 spare;
};

struct RestPosition {
  vec4 center;     // w: the length of the segment below it
  vec4 half_side;  // w: how much it follows motion
};

struct ColliderStruct {
  vec3 position, position2;  // a sphere has position2.x at -1000
  float radius;
};

struct HairStrandPointStruct {
  vec3 barycentricCoordinate;  // unskinned: the point itself
  vec3 triangleIndices;
  vec3 rotationDiffFromNormal;  // from the root, along the comb, the normal and across
  float distanceToRoot;
  vec2 uv;
};

// The surface's frame at a root: the way it is combed, its normal, and across.
mat3 FrameAt(MeshProperties a, MeshProperties b, MeshProperties c, vec3 weights) {
  vec3 normal = a.sourceNormal * weights.x + b.sourceNormal * weights.y + c.sourceNormal * weights.z;
  normal = dot(normal, normal) > 1e-12 ? normalize(normal) : vec3(0, 1, 0);
  vec3 comb = a.sourceTangent.xyz * weights.x + b.sourceTangent.xyz * weights.y + c.sourceTangent.xyz * weights.z;
  comb -= normal * dot(comb, normal);
  comb = dot(comb, comb) > 1e-12 ? normalize(comb) : normalize(cross(normal, abs(normal.x) < 0.9 ? vec3(1, 0, 0) : vec3(0, 0, 1)));
  return mat3(comb, normal, cross(normal, comb));
}

#endif
