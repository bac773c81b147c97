/*
 * Fills an area with a biome's objects by trial. Each spawn group draws places, drops those too
 * close to earlier objects or against the edge rule, and instantiates a prefab on the rest. All
 * groups share one list of placed objects, so those listed first get first claim on the room. The
 * file's other functions derive ids from a seed, draw new world seeds, and run a generation behind
 * the pause and the black screen.
 */
#include "craft/core/generation/scatter.h"

#include "craft/core/save/player_data.h"
#include "craft/core/the_game.h"
#include "craft/core/unique_id.h"
#include "craft/ui/menus/black_panel.h"
#include "engine/physics/collider.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kSmallSize = 0.25f;  // of what has no `WorldGenObject`

struct Room {
  float size = kSmallSize, size_group = kSmallSize;
  WorldGenObjectType type = WorldGenObjectType::Default;
  float edge_dist = 0;
};

struct Placed {
  Vec3 position;
  float clearance, size_group;
};

// A distance under 0.01 asks for nothing. A `NearEdge` object still keeps its own size from the
// edge: with size 1 and `edge_dist` 3 it stands between 1 and 3 away.
bool KeepsEdgeRule(const ScatterArea& area, Vec3 place, const Room& room) {
  const auto is_within = [&](float distance) {
    return distance >= 0.01f && area.is_near_edge(place, distance);
  };
  if (room.type == WorldGenObjectType::AvoidEdge) return !is_within(room.edge_dist);
  if (room.type == WorldGenObjectType::NearEdge && !is_within(room.edge_dist)) return false;
  return !is_within(room.size);
}

float ClearanceOf(const Object& object) {
  const Collider* collider = object.GetInChildren<Collider>();
  // Half the diagonal of the bounds, the radius of a sphere that holds the whole box.
  return collider ? Length(collider->bounds().extents()) : kSmallSize;
}

void ScatterGroup(const BiomeSpawnData& group, const ScatterArea& area, Random random, int iterations,
                  Object& holder, std::vector<Placed>& placed) {
  const size_t first = placed.size();
  // An area of 1000 with density 5 and variance 10 gives a target of 50 and a spacing of 28. Both
  // settings are divisors, so neither may be 0.
  const int target = RoundToInt(area.area * group.density / (group.variance * 10));
  const float spacing = (150 - group.variance) / group.density;
  const auto is_free = [&](Vec3 place, const Room& room) {
    for (size_t i = 0; i < placed.size(); ++i) {
      const float distance = Distance(place, placed[i].position);
      if (distance < placed[i].clearance + room.size) return false;
      // Entries from `first` on belong to this group; only they have to keep the spacing and the
      // group sizes.
      if (i >= first && distance <= std::max(spacing, placed[i].size_group + room.size_group)) return false;
    }
    return true;
  };

  for (int attempt = 0; attempt < iterations && std::cmp_less_equal(placed.size() - first, target);
       ++attempt) {
    const std::optional<Vec3> place = area.draw(random);
    const Template prefab = place ? group.PickRandomPrefab(random) : Template();
    if (!prefab) continue;
    const WorldGenObject* rules = prefab.Sample().Get<WorldGenObject>();
    const Room room = rules ? Room{rules->size, rules->size_group, rules->type, rules->edge_dist} : Room{};
    if (!is_free(*place, room) || !KeepsEdgeRule(area, *place, room)) continue;

    const Object& made = prefab.Instantiate(&holder, [&](Object& object) {
      object.SetPosition(*place);
      // Rotation and scale draw from the group's stream only when they are switched on, so
      // switching either changes every later draw of the group.
      if (group.random_rotation) object.SetRotation(Euler(0, random.Range(0.f, 360.f), 0));
      if (group.random_scale > 0.01f) {
        object.SetLocalScale(object.local_scale() *
                             (1 + random.Range(-group.random_scale, group.random_scale)));
      }
    });
    // Without rules the clearance is measured on the made object, once its scale is set. Until
    // then it was tested with the small default size.
    placed.push_back({*place, rules ? room.size : ClearanceOf(made), room.size_group});
  }
}

}  // namespace

void ScatterBiome(const BiomeData& biome, const ScatterArea& area, int seed, int iterations, Object& parent) {
  std::vector<Placed> placed;
  int index = 0;
  for (const BiomeSpawnData* group : biome.spawns) {
    Object& holder = parent.AddChild(group->id.empty() ? "group" : group->id);
    // Each group has its own stream: with seed 7 the first gets 7 and the second 8. Reordering the
    // groups therefore changes the world of an existing seed.
    ScatterGroup(*group, area, Random(AddSeeds(seed, index++)), iterations, holder, placed);
  }
}

void GenerateBiomeUID(const Object& parent, int seed) {
  const std::vector<Ref<UniqueID>> ids = parent.GetAllInChildren<UniqueID>();
  Random random(seed);
  UniqueID::ClearAll(ids);
  UniqueID::GenerateAll(ids, random);
}

int DrawWorldSeed() {
  for (;;) {
    // A draw of 0 counts as false and is drawn again.
    if (const int seed = Random::Shared().Range(INT32_MIN, INT32_MAX)) return seed;
  }
}

// The game and the panel may each be absent; generation then runs without that part.
void GenerateOrLoadWorld(const std::function<void(int)>& generate) {
  TheGame* game = TheGame::Get();
  BlackPanel* black = BlackPanel::Get();
  if (game) game->PauseScripts();
  if (black) black->Show(true);
  const PlayerData& data = PlayerData::Get();
  Guarded([&] { generate(data.IsWorldGenerated() ? data.world_seed : DrawWorldSeed()); });
  if (black) black->Hide(false);
  if (game) game->UnpauseScripts();
}

}  // namespace vornly::QuarrowEngine
