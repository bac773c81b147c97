#version 460
// Builds each strand's card on the posed body: a thread a strand, which works out the strand's frame once
// for all its vertices.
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
  uint lodSkipStrandsCount;  // the step of detail draws about one strand in this many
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

#include "fur/strand_shape.glsl"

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

// One vertex of a strand's card, from the middle of its row and the way the strand grows there.
void PutVertex(uint index, CardVertex card, HairStrandStruct strand, StrandFrame frame, vec3 center, vec3 along,
               float width_scale, float segment, float chance) {
  uint row = uint(card.row);
#ifdef HAS_CLUMPS
  if (strand.clumpIndices >= 0) {
    uint point = min(uint(strand.clumpIndices) * clumpYCoordinates + row, uint(clumpPointsPosition.length()) - 1);
    float pull = clumpAttractionCurve[min(row, uint(clumpAttractionCurve.length()) - 1)] * strand.clumpMask;
    center = mix(center, clumpPointsPosition[point].xyz, clamp(pull * card.color.x, 0, 1));
  }
#endif

  vec3 side = frame.side, normal = frame.normal;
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
  Put(at + 20, vec2(chance, strand.windContribution));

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

void main() {
  uint strand_index = gl_GlobalInvocationID.x;
  if (strand_index >= layerVerticesCount / cardMeshVerticesCount) return;
  HairStrandStruct strand = hairStrandsBuffer[strand_index];
  // Bounded by the buffer too: loops that uniforms alone bound make the software driver compile the kernel again
  // whenever they change, and keep every copy.
  uint room = uint(furMeshBuffer.length());
  uint columns = min(cardSubdivisionsX + 1, room);
  uint rows = min(cardMeshVerticesCount / columns - 1, room);

  // A strand that the step of detail leaves out is not built: its vertices keep only the chance that the
  // culling reads. The first frames build every strand, for the movement's rest places.
  float chance = Hash(float(strand_index) + strand.uv.x * 7919.0 + 3.1);
#ifndef INIT_VERLET
  // The strand's own chance comes first: a branch on uniforms alone makes the software driver compile the
  // kernel again at every dispatch.
  if (chance * float(lodSkipStrandsCount) >= 1 && lodSkipStrandsCount > 1) {
    uint stride = furMeshBufferStride / 4, vertices = min(cardMeshVerticesCount, room);
    for (uint vertex = 0; vertex < vertices; ++vertex) {
      uint at = (layerVertexStartIndex + strand_index * cardMeshVerticesCount + vertex) * stride + 20;
      if (at < room) furMeshBuffer[at] = chance;
    }
    return;
  }
#endif

  StrandFrame frame = FrameOf(strand, float(strand_index));
  // Fewer strands far off are a little wider, but not so wide that they stand out from the outline.
  float width_scale = strand.scaleMatrix[2][2] * objectGlobalScale * sqrt(max(extraScale, 0));
  float segment = kCardHeight * strand.scaleMatrix[1][1] * objectGlobalScale / float(rows);
  bool masked = strand.scaleMatrix[0][0] <= 0;  // nothing to see
  if (masked) width_scale = 0;

  // Up the strand row by row, leaning further into the comb toward the tip.
  float lean = StrandLean(strand, frame), curl = StrandCurl(strand);
  vec3 center = frame.root, along = normalize(frame.normal + frame.comb * lean);
  for (uint row = 0; row <= rows; ++row) {
    for (uint column = 0; column < columns; ++column) {
      uint vertex = row * columns + column;
      PutVertex(strand_index * cardMeshVerticesCount + vertex, cardMesh[vertex], strand, frame,
                masked ? frame.root : center, along, width_scale, segment, chance);
    }
    along = normalize(frame.normal + frame.comb * (lean + curl * (float(row) + 0.5) / float(rows)));
    center += along * segment;
  }
}
