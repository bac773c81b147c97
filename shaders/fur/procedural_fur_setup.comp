#version 460
// Builds each strand's card on the posed body: a thread a vertex of the fur mesh.
#pragma keywords _ HAS_CLUMPS
#pragma keywords _ VERLET_ENABLED
#pragma keywords _ INIT_VERLET
#include "fur/fur_records.glsl"

layout(local_size_x = 256) in;

uniform Parameters {
  mat4 localToWorldMatrix, objectRotationMatrix;
  float deltaTime, objectGlobalScale, extraScale;
  uint cardMeshVerticesCount, cardSubdivisionsX;
  uint layerVertexStartIndex, layerVerticesCount, furMeshBufferStride;
  float sourceMeshNormalToStrandNormalPercent;
  uint clumpYCoordinates;
};
READ_BUFFER(MeshProperties, sourceMesh);
READ_BUFFER(HairStrandStruct, hairStrandsBuffer);
READ_BUFFER(CardVertex, cardMesh);
BUFFER(float, furMeshBuffer);
#ifdef HAS_CLUMPS
READ_BUFFER(vec4, clumpPointsPosition);
READ_BUFFER(float, clumpAttractionCurve);
#endif
#ifdef VERLET_ENABLED
BUFFER(VerletNode, verletNodes);
BUFFER(RestPosition, _RestPositions);
#endif

const float kCardHeight = 0.12;

float Hash(float n) { return fract(sin(n * 12.9898 + 4.1414) * 43758.5453); }

vec3 Safe(vec3 v, vec3 fallback) { return dot(v, v) > 1e-12 ? normalize(v) : fallback; }

MeshProperties Corner(float index) {
  uint at = min(uint(max(index, 0)), uint(sourceMesh.length()) - 1);
  return sourceMesh[at];
}

void Put(uint at, vec3 value) {
  furMeshBuffer[at] = value.x;
  furMeshBuffer[at + 1] = value.y;
  furMeshBuffer[at + 2] = value.z;
}
void Put(uint at, vec4 value) {
  Put(at, value.xyz);
  furMeshBuffer[at + 3] = value.w;
}
void Put(uint at, vec2 value) {
  furMeshBuffer[at] = value.x;
  furMeshBuffer[at + 1] = value.y;
}

void main() {
  uint index = gl_GlobalInvocationID.x;
  if (index >= layerVerticesCount) return;
  uint strand_index = index / cardMeshVerticesCount;
  CardVertex card = cardMesh[index % cardMeshVerticesCount];
  HairStrandStruct strand = hairStrandsBuffer[strand_index];
  uint rows = cardMeshVerticesCount / (cardSubdivisionsX + 1) - 1;

  // The root's place and frame on the posed body.
  vec3 weights = strand.barycentricCoordinates;
  MeshProperties a = Corner(strand.triangles.x), b = Corner(strand.triangles.y), c = Corner(strand.triangles.z);
  vec3 root = a.sourceVertex * weights.x + b.sourceVertex * weights.y + c.sourceVertex * weights.z;
  vec3 normal = Safe(a.sourceNormal * weights.x + b.sourceNormal * weights.y + c.sourceNormal * weights.z,
                     vec3(0, 1, 0));
  vec3 comb = a.sourceTangent.xyz * weights.x + b.sourceTangent.xyz * weights.y + c.sourceTangent.xyz * weights.z;
  comb = Safe(comb - normal * dot(comb, normal), Safe(cross(normal, vec3(1, 0, 0)), vec3(0, 0, 1)));

  // Each strand turns a little its own way, and by its groomed twist.
  float seed = float(strand_index) + strand.uv.x * 7919.0;
  float turn = (Hash(seed) - 0.5) * 0.7 + strand.twist.x;
  vec3 side = cross(normal, comb);
  comb = comb * cos(turn) + side * sin(turn);
  side = cross(normal, comb);
  if (strand.rootAndOrientationMatrix[3][3] != 0) {
    mat3 frame = mat3(comb, normal, side) * mat3(strand.rootAndOrientationMatrix);
    comb = Safe(frame[0], comb), normal = Safe(frame[1], normal), side = Safe(frame[2], side);
  }

  float length_scale = strand.scaleMatrix[1][1] * objectGlobalScale;
  float width_scale = strand.scaleMatrix[2][2] * objectGlobalScale * extraScale;
  float segment = kCardHeight * length_scale / float(rows);
  float lean = 0.75 * strand.bend.x * (0.8 + 0.4 * Hash(seed + 1.7)), curl = 0.9 * strand.bend.y;

  // Up the strand to this vertex's row, leaning further into the comb toward the tip.
  vec3 center = root, along = normal;
  uint row = uint(card.row);
  for (uint r = 0; r < row; ++r) {
    float height = (float(r) + 0.5) / float(rows);
    along = normalize(normal + comb * (lean + curl * height));
    center += along * segment;
  }
  if (row == 0) along = normalize(normal + comb * lean);

#ifdef HAS_CLUMPS
  if (strand.clumpIndices >= 0) {
    uint point = min(uint(strand.clumpIndices) * clumpYCoordinates + row, uint(clumpPointsPosition.length()) - 1);
    float pull = clumpAttractionCurve[min(row, uint(clumpAttractionCurve.length()) - 1)] * strand.clumpMask;
    vec3 guide = (inverse(localToWorldMatrix) * vec4(clumpPointsPosition[point].xyz, 1)).xyz;
    center = mix(center, guide, clamp(pull * card.color.x, 0, 1));
  }
#endif

  vec3 place = center + side * (card.position.z * width_scale);
  vec3 facing = cross(along, side);
  facing = dot(facing, normal) < 0 ? -facing : facing;
  vec3 shaded = normalize(mix(facing, normal, sourceMeshNormalToStrandNormalPercent));

  vec3 world_place = (localToWorldMatrix * vec4(place, 1)).xyz;
  vec3 world_normal = Safe(mat3(objectRotationMatrix) * shaded, vec3(0, 1, 0));
  vec3 world_along = Safe(mat3(objectRotationMatrix) * along, vec3(0, 1, 0));
  float over = strand.overrideColor.a * step(1e-4, dot(strand.overrideColor.rgb, strand.overrideColor.rgb));
  vec4 color = vec4(mix(vec3(1), strand.overrideColor.rgb, over), 1);

  uint at = (layerVertexStartIndex + index) * (furMeshBufferStride / 4);
  Put(at, world_place);
  Put(at + 3, world_normal);
  Put(at + 6, vec4(world_along, 1));
  Put(at + 10, color);
  Put(at + 14, card.uv + strand.uvOffset);
  Put(at + 16, strand.uv);
  Put(at + 18, card.uv2);
  Put(at + 20, vec2(Hash(seed + 3.1), strand.windContribution));

#ifdef VERLET_ENABLED
  if (card.column == 0) {
    uint node = (layerVertexStartIndex + index) / 2;
    vec3 world_center = (localToWorldMatrix * vec4(center, 1)).xyz;
    // The first column's offset; the second lies the other way.
    vec3 world_half = mat3(localToWorldMatrix) * (side * (card.position.z * width_scale));
    float world_segment = segment * length(mat3(localToWorldMatrix) * along);
    _RestPositions[node] = RestPosition(vec4(world_center, world_segment), vec4(world_half, card.color.x));
#ifdef INIT_VERLET
    verletNodes[node] = VerletNode(vec4(world_center, 0), vec4(world_center, 0), vec4(0), vec4(0));
#endif
  }
#endif
}
