// What the pond's two shaders share.
#ifndef WATER_GLSL
#define WATER_GLSL

uniform Water {
  vec2 screen;                   // pixels
  vec4 reflection_crop;          // the part of the view that the reflection holds
  vec4 sun_direction;            // the way the sunlight travels
  vec4 reflection_color;         // its alpha is how much of the reflection shows
  vec4 base_color;               // deep down
} water;

#endif
