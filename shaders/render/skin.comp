#version 460
#include "include/bindings.glsl"
#include "include/vertex.glsl"

layout(local_size_x = 256) in;

struct Influence {
  uint joints;  // a byte each
  vec4 weights;
};

uniform Parameters { uint vertex_count, bone_count; };
READ_BUFFER(Vertex, rest);
READ_BUFFER(Influence, influences);
READ_BUFFER(mat4, pose);
BUFFER(Vertex, posed);

mat4x3 Share(Influence influence, int which) {
  uint joint = min(bitfieldExtract(influence.joints, which * 8, 8), bone_count - 1);
  return mat4x3(pose[joint]) * influence.weights[which];
}

void main() {
  uint index = gl_GlobalInvocationID.x;
  if (index >= vertex_count) return;
  Influence influence = influences[index];
  mat4x3 blend = Share(influence, 0) + Share(influence, 1) + Share(influence, 2) + Share(influence, 3);
  Vertex vertex = rest[index];
  vertex.position = blend * vec4(vertex.position, 1);
  vertex.normal = mat3(blend) * vertex.normal;
  vertex.normal *= inversesqrt(max(dot(vertex.normal, vertex.normal), 1e-30));
  posed[index] = vertex;
}
