/*
 * Turns one cell of the world into ground and fills it with objects. The corners and the biome
 * must be set before either step, and the seed before the scattering. Floor, water barrier and
 * drinking surface are all prisms over the same corners, differing in height, layer and trigger
 * state.
 */
#include "craft/core/generation/biome_zone.h"

#include "craft/core/generation/polygon.h"
#include "craft/core/generation/world_generator.h"
#include "craft/core/layers.h"
#include "craft/world/selectable.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace vornly::QuarrowEngine {
namespace {

// The underside of the floor. It is not shifted by the biome's elevation, so the elevation has to
// stay above it for the prism to have any height.
constexpr float kBedrock = -10;

}  // namespace

Object& BiomeZone::AddSlab(Object& parent, std::string name, float top, float bottom) const {
  Object& slab = parent.AddChild(std::move(name));
  // The corners are in world space; the slab's position is taken off them to make the mesh local.
  const auto mesh = std::make_shared<const MeshData>(
      WorldGenTool::MakePrism(points, slab.position(), data->elevation + top, bottom));
  slab.Add<MeshCollider>().SetMesh(mesh).SetConvex(true);
  return slab;
}

void BiomeZone::GenerateTerrain(const WorldGenerator& generator) {
  object().name = data->id;
  floor = AddSlab(object(), "floor", 0, kBedrock);
  floor->SetLayer(data->is_water ? kWaterLayer : kFloorLayer);
  const auto mesh =
      Mesh::Create(WorldGenTool::MakePrism(points, floor->position(), data->elevation, kBedrock));
  AddMesh(*floor, mesh, data->floor_material).casts_shadows = false;
  if (!data->is_water) return;

  AddSlab(*floor, "water-collider", 5, kBedrock).SetLayer(kWaterBlockerLayer);
  // At elevation 0 the trigger runs from 1 down to -1, at elevation -3 from -2 down to -3: the
  // bottom is never above the elevation.
  Object& drink = AddSlab(*floor, "water-drink", 1, std::min(-1.f, data->elevation));
  // As a trigger it does not stop the ground rays of `PhysicsTool`.
  drink.Get<Collider>()->SetTrigger(true);
  drink.Add<Selectable>([&](Selectable& select) {
    select.type = SelectableType::InteractSurface;
    // Its shore may be far from its middle, where distance is measured to.
    select.dont_optimize = true;
    if (generator.water_action) select.actions = {generator.water_action};
    if (generator.water_group) select.groups = {generator.water_group};
  });
}

void BiomeZone::GenerateBiomeObjects(int iterations) {
  Bounds box;
  for (const Vec3 corner : points) box.Include(corner);
  // Draws from the box around the cell and rejects what falls outside the polygon. A rejected draw
  // still uses up one of the attempts.
  const auto draw = [&](Random& random) {
    const Vec3 place{random.Range(box.min.x, box.max.x), data->elevation, random.Range(box.min.z, box.max.z)};
    return IsInsideZone(place) ? std::optional(place) : std::nullopt;
  };
  // The distances are to endless lines, but for a place inside a convex cell the nearest line is
  // also the nearest edge.
  const auto is_near_edge = [&](Vec3 place, float distance) {
    for (size_t i = 0; i < points.size(); ++i) {
      if (WorldGenTool::GetEdgeDist(place, points[i], points[(i + 1) % points.size()]) < distance)
        return true;
    }
    return false;
  };
  ScatterBiome(*data, {WorldGenTool::AreaSizePolygon(points), draw, is_near_edge}, seed, iterations,
               object());
}

bool BiomeZone::IsInsideZone(Vec3 pos) const { return WorldGenTool::IsPointInPolygon(pos, points); }

Vec3 BiomeZone::FindZoneCenter() const { return WorldGenTool::FindCenter(points); }

}  // namespace vornly::QuarrowEngine
