#version 460
// A card's vertices, with the row and column of each.
#include "include/vertex.glsl"
#include "fur/fur_records.glsl"

layout(local_size_x = 256) in;

uniform Parameters {
  mat4 transformMatrix, rotationMatrix;
  uint verticesCount, columns, rows;
};
READ_BUFFER(Vertex, sourceMeshData);
BUFFER(CardVertex, bakedMesh);

void main() {
  uint index = gl_GlobalInvocationID.x;
  if (index >= verticesCount) return;
  Vertex vertex = sourceMeshData[index];
  vec4 color = unpackUnorm4x8(vertex.color);
  float row = float(index / (columns + 1)), column = float(index % (columns + 1));
  vec2 whole = vec2(column / float(columns), row / float(rows));
  bakedMesh[index] = CardVertex((transformMatrix * vec4(vertex.position, 1)).xyz,
                                mat3(rotationMatrix) * vertex.normal, vec4(color.r, row, 0, 1), vertex.uv,
                                whole, row, column);
}
