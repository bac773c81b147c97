/*
 * Builds a temporary stage in the scene, captures it with a camera of its own and tears it down
 * again. The sitters are placed first, because the camera is then moved to fit the points they
 * cover. The capture is made at twice the size and averaged down, which smooths the edges. The
 * current environment is swapped for a plain one meanwhile and put back at the end, so framing may
 * change its shadow distance freely.
 */
#include "engine/render/portrait.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"

namespace vornly {
namespace {

constexpr Vec3 kKeyLight{0.5f, -0.68f, 0.72f};  // where it shines, as the camera sees it

std::vector<Vec3> PointsToFrame(const Object& stage, const std::optional<Bounds>& frame) {
  std::vector<Vec3> points;
  if (frame) {
    // The bits of i choose the corner: 5 takes the greatest x, the least y and the greatest z.
    for (int i = 0; i < 8; ++i)
      points.push_back(glm::mix(frame->min, frame->max, Vec3(i & 1, i >> 1 & 1, i >> 2)));
    return points;
  }
  for (const MeshRenderer* renderer : stage.GetAllInChildren<MeshRenderer>()) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
    for (Vec3 point : skinned ? skinned->ComputePositions() : renderer->mesh()->data().positions) {
      points.push_back(renderer->object().TransformPoint(point));
    }
  }
  return points;
}

/// Moves the camera, without turning it, as near as it can stand with all the points in view.
void Frame(Camera& camera, const std::vector<Vec3>& points, const PortraitOptions& options) {
  const Quat turn = camera.object().rotation();
  const float rise = std::tan(Radians(options.field_of_view / 2)) * (1 - 2 * options.margin);
  const Vec2 slope{rise * static_cast<float>(options.size.x) / static_cast<float>(options.size.y), rise};
  // Where the sides of the view must cross the plane at depth 0.
  Bounds crossing, depths;
  for (Vec3 point : points) {
    point = Inverse(turn) * point;
    // Lines parallel to the sides of the view run through the point to depth 0, and the outermost
    // ones decide. For x from -1 to 1 at depth 0 and a slope of 0.2, the crossing is 2 wide and
    // the distance 2 / 0.4 = 5. At depth -1, nearer to the camera, the same points cross at -1.2
    // and 1.2, which gives 6.
    crossing.min = glm::min(crossing.min, point + Vec3(slope * point.z, 0));
    crossing.max = glm::max(crossing.max, point - Vec3(slope * point.z, 0));
    depths.Include(point);
  }
  const Vec2 back = Vec2(crossing.max - crossing.min) / (2.f * slope);
  // The greater distance satisfies both axes.
  const float distance = std::max(back.x, back.y);
  camera.object().SetPosition(turn * Vec3(Vec2(crossing.center()), -distance));
  // Half the depth of the nearest point; the lower limit keeps the plane in front of the eye when
  // the distance comes out as 0, as for a single point.
  camera.near_plane = std::max(distance + depths.min.z, 0.01f) / 2;
  camera.far_plane = (distance + depths.max.z) * 3 + 1;
  Environment::Current().shadow_distance = (distance + depths.max.z) * 1.3f;
}

/// Averages blocks of a picture whose colours are already multiplied by their alpha.
Bitmap Reduced(const Bitmap& large, int factor, Color background) {
  const Vec4 behind = background.ToVec4() * Vec4(Vec3{background.a}, 1);
  Bitmap small = Bitmap::Filled(large.width / factor, large.height / factor, kClear);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      Vec4 sum{};
      for (int i = 0; i < factor * factor; ++i) {
        sum += large.at(x * factor + i % factor, y * factor + i / factor).ToColor().ToVec4();
      }
      sum /= factor * factor;
      sum += behind * (1 - sum.a);
      // Divides the alpha out again, as the result holds plain colours: two red samples of four
      // over a clear background average to 0.5 red at alpha 0.5, stored as full red at 0.5. At
      // alpha 0 the pixel stays clear.
      if (sum.a > 0)
        small.at(x, y) = Bitmap::Pixel::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a});
    }
  }
  return small;
}

}  // namespace

Bitmap RenderPortrait(std::span<const Sitter> sitters, const PortraitOptions& options) {
  const Environment usual = std::exchange(Environment::Current(), {.wind = kZero});
  Object& stage = Object::Create("Portrait");
  for (const Sitter& sitter : sitters) {
    Object& place = stage.AddChild("Sitter", sitter.position);
    AddModel(place.SetLocalRotation(sitter.rotation).SetLocalScale(sitter.scale),
             Model::Create(sitter.model));
  }

  const Quat turn = Euler(options.pitch, 180 + options.yaw, 0);
  // The light turns with the camera, so a new yaw or pitch does not move it across the picture.
  stage.AddChild("Sun").SetRotation(LookRotation(turn * kKeyLight)).Add<Light>();
  Camera& camera = stage.AddChild("Camera").SetRotation(turn).Add<Camera>();
  camera.field_of_view = options.field_of_view;
  camera.clear = Camera::Clear::Color;
  camera.background = kClear;
  const std::vector<Vec3> points = PointsToFrame(stage, options.frame);
  if (!points.empty()) Frame(camera, points, options);

  constexpr int kOversampling = 2;
  const Bitmap large = camera.Capture(options.size * kOversampling);
  stage.DestroyNow();
  Environment::Current() = usual;
  return Reduced(large, kOversampling, options.background);
}

Bitmap RenderPortrait(const ModelData& model, const PortraitOptions& options) {
  const Sitter sitter{model};
  return RenderPortrait({&sitter, 1}, options);
}

}  // namespace vornly
