#include "craft/player/parts/player_character_anim.h"
#include "craft/world/creatures/character.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

using Names = std::vector<std::string>;

class Motions : public CraftPlayTest {
 protected:
  Motions() {
    Launch("Meadow");
    Wait(1);
  }

  /// Plays every state of the graph, and answers the names of those whose clip moves this model.
  Names PlayAll(Animator& animator) {
    Names moving;
    for (const AnimatorGraph::State& state : animator.graph->states) {
      animator.Play(state.name);
      Wait(0.1f);
      const bool binds = state.clip && state.clip->duration > 0 && !state.clip->tracks.empty() &&
                         std::ranges::all_of(state.clip->tracks, [&](const ClipData::Track& track) {
                           return track.node.empty() || animator.object().FindDescendant(track.node);
                         });
      if (binds) moving.push_back(state.name);
    }
    return moving;
  }

  static bool Holds(const Names& names, const Names& wanted) {
    return std::ranges::all_of(wanted,
                               [&](const std::string& name) { return std::ranges::count(names, name); });
  }
};

// Each creature has its own model, and a clip on it for standing, going, striking or flying, a blow and
// death.
TEST_F(Motions, EveryCreatureActsOnItsOwnModel) {
  const Names kBeast{"Idle", "Walk", "Run", "Attack", "Hurt", "Death"};
  std::set<const void*> models;
  for (const char* kind : {"rabbit", "deer", "boar", "wolf", "bird", "dog", "horse"}) {
    SCOPED_TRACE(kind);
    Character& beast = *Character::Create(CharacterData::Get(kind), Player().GetPosition() + Vec3{4, 0, 0});
    Wait(0.2f);
    const auto animators = beast.object().GetAllInChildren<Animator>(Search::All);
    ASSERT_FALSE(animators.empty());
    for (const Ref<Animator>& animator : animators) {
      animator->object().SetActive(true);
      const Names moving = PlayAll(*animator);
      EXPECT_EQ(moving.size(), animator->graph->states.size()) << "every state moves the model";
      EXPECT_TRUE(Holds(moving, std::string_view(kind) == "bird" ? Names{"Alive", "Hurt", "Death"} : kBeast));
      const auto* mesh = animator->object().GetInChildren<SkinnedMeshRenderer>(Search::All);
      ASSERT_TRUE(mesh);
      models.insert(mesh->mesh().get());
    }
    beast.object().Destroy();
    Wait(0.1f);
  }
  EXPECT_EQ(models.size(), 7u) << "the bird's two bodies are one model";
  EXPECT_EQ(log.TakeErrors(), 0);
}

// The player has a state, on a clip that moves its model, for each parameter that the game sets.
TEST_F(Motions, ThePlayerShowsWhatItDoes) {
  const PlayerCharacterAnim& names = *Player().Animation();
  Animator& animator = *Player().object().GetInChildren<Animator>();
  const Names moving = PlayAll(animator);
  EXPECT_EQ(moving.size(), animator.graph->states.size());
  // The character always faces where it goes, so no gait reads the sideways parts of its motion.
  EXPECT_TRUE(Holds(moving, {names.move_anim, names.attack_anim, names.take_anim, names.craft_anim,
                             names.build_anim, names.damaged_anim, names.death_anim, names.sleep_anim,
                             names.fish_anim, names.dig_anim, names.water_anim, names.hoe_anim,
                             names.ride_anim, names.swim_anim, names.climb_anim, "Shoot"}));
  EXPECT_TRUE(std::ranges::any_of(animator.graph->states, [&](const AnimatorGraph::State& state) {
    return state.speed_parameter == names.attack_speed;
  }));
  EXPECT_EQ(log.TakeErrors(), 0);
}

}  // namespace
}  // namespace vornly::testing
