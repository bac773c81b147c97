#version 460
// Copies the fur mesh's vertices into plain records, for a mesh that keeps them.
#include "include/bindings.glsl"

layout(local_size_x = 256) in;

uniform Parameters { uint vertexBufferStride, verticesCount; };
READ_BUFFER(float, sourceMeshData);
BUFFER(float, copiedData);

const uint kFloats = 22;  // of a record

void main() {
  uint index = gl_GlobalInvocationID.x;
  uint from = index * (vertexBufferStride / 4), to = index * kFloats;
  if (index >= verticesCount || from + kFloats > uint(sourceMeshData.length()) || to + kFloats > uint(copiedData.length()))
    return;
  for (uint i = 0; i < kFloats; ++i) copiedData[to + i] = sourceMeshData[from + i];
}
