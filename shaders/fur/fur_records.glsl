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

#endif
