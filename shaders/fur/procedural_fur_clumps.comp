#version 460
// The points of each clump guide, a row at a time, in the body's space: a thread a point. A finer level is
// drawn toward its parent's points.
#pragma keywords _ IS_CHILD_CLUMP
#include "fur/fur_records.glsl"

layout(local_size_x = 256) in;

uniform Parameters {
  float clumpPointsCount, objectGlobalScale;
  uint clumpYCoordinates;
};
READ_BUFFER(MeshProperties, sourceMesh);
READ_BUFFER(HairStrandStruct, clumpsBuffer);
BUFFER(vec4, clumpPointsPosition);
#ifdef IS_CHILD_CLUMP
READ_BUFFER(vec4, parentClumpPointsPosition);
READ_BUFFER(float, clumpAttractionCurve);
#endif

#include "fur/strand_shape.glsl"

void main() {
  uint index = gl_GlobalInvocationID.x;
  if (float(index) >= clumpPointsCount || clumpYCoordinates < 2 || index >= uint(clumpPointsPosition.length())) return;
  uint guide = index / clumpYCoordinates, row = index % clumpYCoordinates;
  if (guide >= uint(clumpsBuffer.length())) return;
  HairStrandStruct strand = clumpsBuffer[guide];
  vec3 along;
  vec3 place = StrandCenter(strand, FrameOf(strand, float(guide)), row, clumpYCoordinates - 1, objectGlobalScale, along);
#ifdef IS_CHILD_CLUMP
  if (strand.clumpIndices >= 0) {
    uint parent = min(uint(strand.clumpIndices) * clumpYCoordinates + row, uint(parentClumpPointsPosition.length()) - 1);
    float pull = clumpAttractionCurve[min(row, uint(clumpAttractionCurve.length()) - 1)] * strand.clumpMask;
    place = mix(place, parentClumpPointsPosition[parent].xyz, clamp(pull * float(row) / float(clumpYCoordinates - 1), 0, 1));
  }
#endif
  clumpPointsPosition[index] = vec4(place, 1);
}
