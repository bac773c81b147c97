// What a vertex shader gets from a mesh and from the copy of it that is being drawn.
#ifndef MESH_INPUTS_GLSL
#define MESH_INPUTS_GLSL

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 pose_x;
layout(location = 5) in vec4 pose_y;
layout(location = 6) in vec4 pose_z;
layout(location = 7) in vec4 tint;

vec3 WorldPosition() { return vec4(position, 1) * mat3x4(pose_x, pose_y, pose_z); }

// By the pose's cofactors, which hold for a stretched one too.
vec3 WorldNormal() {
  vec3 x = pose_x.xyz, y = pose_y.xyz, z = pose_z.xyz;
  vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y));
  return turned * (sign(dot(x, cross(y, z))) * inversesqrt(max(dot(turned, turned), 1e-30)));
}

#endif
