// A mesh's vertex, for compute programs.
#ifndef VERTEX_GLSL
#define VERTEX_GLSL

struct Vertex {
  vec3 position, normal;
  vec2 uv;
  uint color;
};

#endif
