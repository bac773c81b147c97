/*
 * Finds where on the screen to tap. Lookups by name walk the active objects, work out an aim for
 * each match and keep the one with the lowest rank. `ListTargets` starts from tappable elements
 * and live colliders instead, and keeps a collider if a ray through its centre hits it first.
 * World positions pass through `Project`, which gives nothing without a camera, behind it or
 * outside the safe area.
 */
#include "drive/targets.h"

#include "drive/driver.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/ui/element.h"
#include "engine/ui/ui.h"

namespace vornly::drive {
namespace {

/// Where to tap an object; a lower rank is the better guess.
struct Aim {
  Vec2 position;
  int rank;
};

// A path may skip levels: "Menu/Ok" fits an Ok at any depth below a Menu. The full text is tried
// as a name first, so names that hold a slash still match.
bool GoesBy(const Object& object, std::string_view path) {
  if (object.name == path) return true;
  const size_t slash = path.rfind('/');
  if (slash == path.npos || object.name != path.substr(slash + 1)) return false;
  for (const Object* above = object.parent(); above; above = above->parent()) {
    if (GoesBy(*above, path.substr(0, slash))) return true;
  }
  return false;
}

void Collect(const std::vector<Object*>& objects, std::string_view name, std::vector<Object*>& found) {
  for (Object* object : objects) {
    // An inactive object takes its whole subtree out of the search.
    if (!object->active()) continue;
    if (GoesBy(*object, name)) found.push_back(object);
    Collect(object->children(), name, found);
  }
}

std::optional<Vec2> Project(Vec3 world) {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreen(world);
  // A point behind the camera could still have x and y on the screen, so `z` is tested as well.
  return point.z > 0 && Screen::SafeArea().Contains(point) ? std::optional<Vec2>(point) : std::nullopt;
}

std::optional<Aim> AimAt(const Object& object) {
  constexpr int kCovered = 10;
  if (Element* element = object.Get<Element>()) {
    const Vec2 middle = element->ScreenCenter();
    if (!Screen::SafeArea().Contains(middle)) return std::nullopt;
    const Object* hit = Ui::ObjectAt(middle);
    // Rank 0 means the object itself hears the tap, 2 that the tap lands within it, and 15 that it
    // does neither.
    return Aim{middle, Ui::ListenerAt(middle) == &object ? 0
                       : hit && hit->IsWithin(object)    ? 2
                                                         : kCovered + 5};
  }

  const Collider* collider = object.GetInChildren<Collider>();
  const Renderer* renderer = object.GetInChildren<Renderer>();
  const auto middle = Project(collider   ? collider->bounds().center()
                              : renderer ? renderer->bounds().center()
                                         : object.position());
  if (!middle) return std::nullopt;
  // The object's own collider gives 1, a child's collider or a renderer 3, a bare position 16.
  // Interface on top adds 10, so a covered collider at 11 loses to a clear renderer at 3.
  const int rank = object.Get<Collider>() ? 1 : collider || renderer ? 3 : kCovered + 6;
  return Aim{*middle, rank + (Ui::ObjectAt(*middle) ? kCovered : 0)};
}

}  // namespace

std::vector<Object*> FindActive(std::string_view name) {
  std::vector<Object*> found;
  Collect(RootObjects(), name, found);
  return found;
}

Vec2 ScreenPositionOf(std::string_view name) {
  const std::vector<Object*> namesakes = FindActive(name);
  if (namesakes.empty()) throw DriveError(fmt::format("no active object is named \"{}\"", name));
  std::optional<Aim> best;
  for (const Object* object : namesakes) {
    const std::optional<Aim> aim = AimAt(*object);
    // On equal ranks the first found stays, and `Collect` finds a parent before its children.
    if (aim && (!best || aim->rank < best->rank)) best = aim;
  }
  if (!best) throw DriveError(fmt::format("\"{}\" is off the screen", name));
  return best->position;
}

Vec2 ScreenPositionOf(Vec3 world) {
  if (const auto position = Project(world)) return *position;
  throw DriveError(fmt::format("({}, {}, {}) is off the screen", world.x, world.y, world.z));
}

std::vector<Target> ListTargets() {
  std::vector<Target> targets;
  for (const Object* object : Ui::Tappable()) {
    targets.push_back({object->name, object->Get<Element>()->ScreenCenter()});
  }
  for (const Collider* collider : FindAllInScene<Collider>()) {
    const Object& object = collider->object();
    if (!collider->live() || object.layer() == kIgnoreCastsLayer) continue;
    const auto middle = Project(collider->bounds().center());
    if (!middle || Ui::ObjectAt(*middle)) continue;
    // There is a main camera here, since `Project` gave a position.
    const Camera& camera = *Camera::Main();
    // The ray is masked to the object's own layer, so things in other layers do not hide it, but a
    // nearer collider in the same layer does.
    const auto hit =
        Physics::RayCast(camera.ScreenToRay(*middle), camera.far_plane, {MaskOf(object.layer())});
    if (hit && hit->collider == collider) targets.push_back({object.name, *middle});
  }
  return targets;
}

}  // namespace vornly::drive
