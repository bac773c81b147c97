/*
 * Puts squares in front of a camera, renders a frame and reads colours back by world position.
 * Draw stores the screen in picture, and At looks a place up there using the camera as it stands
 * now, so moving the camera calls for another Draw first.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace vornly::testing {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Alpha is ignored. A single channel may be off by 7 of 255 (0.027) but not by 8 (0.031).
MATCHER_P(Shows, color, "") {
  const Vec4 seen = arg.ToVec4();
  *result_listener << ::testing::PrintToString(seen);
  return glm::distance(Vec3(seen), Vec3(color.ToVec4())) < 0.03f;
}

/// One unit across, in the xy plane, facing -z.
inline MeshData Square() {
  return {.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
          .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
          .indices = {0, 1, 2, 0, 2, 3}};
}

/// A small black screen under validation, and a camera ten units from the origin that looks along +z.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() : EngineTest({.size = {120, 200}, .validate = true}) { camera.clear = Camera::Clear::Color; }

  MeshRenderer& AddSquare(Vec3 place, Material material, float size = 1) {
    Object& object = Object::Create("Square").SetPosition(place).SetLocalScale(size);
    return AddMesh(object, square, Material::Create(std::move(material)));
  }
  MeshRenderer& AddFlat(Vec3 place, Color color) { return AddSquare(place, {.color = color, .unlit = true}); }

  void Draw() {
    RunFrames(1, true);
    picture = Rendering::CaptureScreen();
  }
  /// In the latest picture.
  Color At(Vec3 place) const {
    // A place outside the picture reads the nearest edge pixel instead of an index out of range.
    const IVec2 pixel =
        glm::clamp(IVec2(camera.WorldToScreen(place)), IVec2{0}, {picture.width - 1, picture.height - 1});
    return picture.at(pixel.x, pixel.y).ToColor();
  }

  Asset<Mesh> square = Mesh::Create(Square());
  // The base class is constructed before this initializer runs, so the engine is already there for
  // Object::Create.
  Camera& camera = Object::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>();
  Bitmap picture;
};

}  // namespace vornly::testing
