/*
 * Keeps the live canvases in a registry and fits those on the screen to its size. Fit gives the
 * element its size in units, then scales the object to cover the camera's view at `distance` or,
 * without a viewer, to count in pixels. ScreenToWorld fits first, so that it works with the
 * current pose.
 */
#include "engine/ui/canvas.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/draw/canvas_renderer.h"

namespace vornly {
namespace {

constexpr float kShortSide = 480;
constexpr float kLongSide = 800;

Registry<Canvas> canvases;

}  // namespace

std::vector<Canvas*> Canvas::InOrder() {
  std::vector<Canvas*> list;
  for (Canvas& canvas : canvases) list.push_back(&canvas);
  // Canvases drawn by a camera give false in the pair and so come first, behind the others
  // whatever their sort order. Equal ones keep the registry's order.
  std::ranges::stable_sort(list, {}, [](const Canvas* canvas) {
    return std::pair(!canvas->drawn_by_camera(), canvas->sort_order);
  });
  return list;
}

float Canvas::PixelsPerUnit() {
  const Vec2 screen = Screen::Size();
  // The tighter side decides: 1080 x 1920 gives min(2.25, 2.4) = 2.25 pixels a unit, so the canvas
  // is 480 x 853.3 units.
  return std::min(std::min(screen.x, screen.y) / kShortSide, std::max(screen.x, screen.y) / kLongSide);
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) {
  Fit();
  const Camera* viewer = Viewer();
  if (!viewer) return {screen, 0};
  if (mode == Mode::Camera) return viewer->ScreenToWorld({screen, distance});
  const Ray ray = viewer->ScreenToRay(screen);
  return ray.At(Plane::Through(object().position(), object().forward()).Cast(ray).value_or(NAN));
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  const Camera* viewer = Viewer();
  return viewer ? viewer->WorldToScreen(world) : world;
}

void Canvas::Fit() {
  if (mode == Mode::World) return;
  const Vec2 screen = Screen::Size();
  const Vec2 units = screen / PixelsPerUnit();
  // The tolerance keeps rounding from placing the element again at every call.
  if (Distance(element().size(), units) > 1e-3f) element().Place(Centered(units));

  if (const Camera* viewer = Viewer()) {
    const float height = 2 * viewer->HalfView(distance).y;
    const Object& eye = viewer->object();
    object().SetPosition(eye.position() + eye.forward() * distance).SetRotation(eye.rotation());
    object().SetLocalScale(height / units.y);
  } else {
    object().SetPosition({screen * 0.5f, 0}).SetLocalScale(PixelsPerUnit());
  }
}

void Canvas::OnCreate() {
  if (drawn_by_camera()) object().Add<CanvasRenderer>([this](auto& renderer) { renderer.canvas = this; });
}

void Canvas::OnEnable() {
  canvases.Add(this);
  Fit();
}

void Canvas::OnDisable() { canvases.Remove(this); }

Camera* Canvas::Viewer() const {
  if (mode == Mode::Overlay) return nullptr;
  return camera ? camera.get() : Camera::Main();
}

}  // namespace vornly
