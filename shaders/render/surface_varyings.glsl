// What surface.vert hands to a fragment shader. Define VARYING as in or out first.
#if defined(LAMPLIT) || defined(GLOSSY)
#define PER_PIXEL
#endif

#ifndef SHADOW_PASS
layout(location = 0) VARYING vec4 sunny;  // the lit colour before the texture, in the sun
layout(location = 1) VARYING vec3 uv_and_depth;
#ifndef UNLIT
layout(location = 2) VARYING vec3 shady;  // and out of it
layout(location = 3) VARYING vec3 shadow_place;
#ifdef PER_PIXEL
layout(location = 4) VARYING vec3 world_place;
layout(location = 5) VARYING vec3 world_normal;
layout(location = 6) VARYING vec3 own_color;
#endif
#endif
#endif
