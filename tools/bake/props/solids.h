#pragma once

#include "bake/props/form.h"
#include "bake/props/outlines.h"

// The white shapes that props are made of. Each stands on y = 0 around the y axis, unless it says otherwise.
namespace vornly::bake {

Form Box(Vec3 size, float bevel = 0);
Form Cylinder(float radius, float height, int sides = 10, float bevel = 0);
Form Cone(float radius, float height, int sides = 10);
/// Around the origin, with 20 triangles times the square of `detail`.
Form Sphere(float radius, int detail = 2);
/// Turns a profile of (radius, height) points about the y axis, and closes both ends.
Form Lathe(const std::vector<Vec2>& profile, int sides = 10);
/// Along a path of (x, y, z, radius) points.
Form Tube(const std::vector<Vec4>& path, int sides = 6);
/// An outline in x and y, `depth` thick about z = 0.
Form Extrusion(const Outline& outline, float depth, float bevel = 0);
/// A flat outline in x and y that faces +z.
Form Sheet(const Outline& outline);
/// A soft lumpy ball around the origin.
Form Blob(float radius, int seed, int detail = 2);
/// A faceted boulder, a little sunk into the ground.
Form Rock(Vec3 size, int seed, int detail = 2);

/// Ground around the origin. Above 0, `focus` gathers the cells toward the middle; at 1 they shrink to
/// nothing there.
Form Terrain(Vec2 size, IVec2 cells, const std::function<float(Vec2)>& height,
             const std::function<Color(Vec3 position, Vec3 normal)>& color, float focus = 0);

}  // namespace vornly::bake
