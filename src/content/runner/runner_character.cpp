/*
 * Defines how an animal moves in the runner and registers two templates for each one. RunnerGraph
 * builds a single animation graph on first use and shares it among all running animals, while the
 * waiting ones use the pet's graph. Game code steers the graph by trigger names, so those strings
 * and the state names must stay in step with their callers.
 */
#include "content/runner/runner_character.h"

#include "content/pet/pet_fur.h"
#include "content/pet/pet_graph.h"
#include "engine/anim/animator.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"

namespace vornly::content {
namespace {

using app::PlayerType;

constexpr float kRunnerScale = 0.85f;  // so that a pet fits its lane and under the bars

Asset<AnimationClip> Walk(std::string_view clip) { return AnimationClip::Load("Clips/Walk", clip); }
Asset<AnimationClip> Own(std::string_view clip) { return AnimationClip::Load("Clips/Runner", clip); }

}  // namespace

Asset<AnimatorGraph> RunnerGraph() {
  static const Asset<AnimatorGraph> shared = [] {
    AnimatorGraph graph;
    graph.AddState({"Run", Walk("Run"), "", 1.25f});
    graph.AddState({"jump", Walk("Jump")});
    graph.AddState({"Down", Walk("Fall")});
    graph.AddState({"Double_Jump", Own("Somersault")});
    graph.AddState({"Roll", Own("Roll")});
    // The three crash states carry the same "Death" mark, which no other state here has.
    graph.AddState({"CrashBack", Own("CrashBack"), "Death"});
    graph.AddState({"zhuangdao", Own("Tumble"), "Death"});
    graph.AddState({"zhuangfei", Own("Knocked"), "Death"});
    graph.AddState({"JetPackFly", Own("Fly")});
    graph.AddState({"HitLeft", Own("StumbleLeft")});
    graph.AddState({"HitRight", Own("StumbleRight")});
    graph.AddState({"LeftSideHit", Own("BumpLeft")});
    graph.AddState({"RightSideHit", Own("BumpRight")});

    using C = Condition;
    // Once down, a fall plays out: the player asks for one again while it lies there.
    for (const char* from : {"Run", "jump", "Down", "Double_Jump", "Roll", "JetPackFly", "HitLeft",
                             "HitRight", "LeftSideHit", "RightSideHit"})
      graph.Connect(from, "CrashBack", {C::Trigger("CrashBack")}, 0.1f);
    // These two crashes can start from any state, even from another crash or in the middle of a
    // somersault.
    graph.ConnectAny("zhuangdao", {C::Trigger("zhuangdao")}, 0.1f);
    graph.ConnectAny("zhuangfei", {C::Trigger("zhuangfei")}, 0.1f);
    graph.ConnectAny("JetPackFly", {C::Trigger("JetPackJump")}, 0.2f);
    graph.ConnectAny("Double_Jump", {C::Trigger("JumpPower")}, 0.08f);
    graph.Connect("Run", "jump", {C::Trigger("Jump")}, 0.08f);
    // Landing needs the Run trigger. A somersault has no such link: it must first end in Down.
    for (const char* airborne : {"jump", "Down"}) graph.Connect(airborne, "Run", {C::Trigger("Run")}, 0.12f);
    graph.Connect("jump", "Down", {C::Trigger("Down")}, 0.2f);
    // If no Down trigger comes during the jump, the end of its clip leads into the fall anyway.
    graph.ConnectAtEnd("jump", "Down", 0.15f);
    graph.ConnectAtEnd("Double_Jump", "Down", 0.15f);
    // A somersault is not cut short.
    for (const char* from : {"Run", "jump", "Down", "HitLeft", "HitRight", "LeftSideHit", "RightSideHit"})
      graph.Connect(from, "Roll", {C::Trigger("Roll")}, 0.06f);
    graph.ConnectAtEnd("Roll", "Run", 0.1f);
    // There are two ways into flight: JetPackJump works from any state, JetPackFly only from Run.
    // JetPackLand leads to Down, so the runner still needs Run on touching the ground.
    graph.Connect("Run", "JetPackFly", {C::Trigger("JetPackFly")}, 0.2f);
    graph.Connect("JetPackFly", "Down", {C::Trigger("JetPackLand")}, 0.25f);
    // Each of these names serves as both state and trigger, so renaming one means renaming both.
    // They start only from Run and return to it by themselves.
    for (const char* hit : {"HitLeft", "HitRight", "LeftSideHit", "RightSideHit"}) {
      graph.Connect("Run", hit, {C::Trigger(hit)}, 0.06f);
      graph.ConnectAtEnd(hit, "Run", 0.1f);
    }
    // A crash has no link at its end, so the runner stays in it until a trigger comes; Run is the
    // one that puts it back on its feet.
    for (const char* crash : {"CrashBack", "zhuangdao", "zhuangfei"})
      graph.Connect(crash, "Run", {C::Trigger("Run")}, 0.2f);
    return graph.Share();
  }();
  return shared;
}

std::string RunningAnimal(PlayerType animal) { return fmt::format("Runner/Animals/{}", NameOf(animal)); }
std::string WaitingAnimal(PlayerType animal) { return fmt::format("Runner/Waiting/{}", NameOf(animal)); }

void RegisterRunnerAnimals() {
  // The index is cast straight to PlayerType, so the name list and the enum must keep the same
  // order.
  for (size_t i = 0; i < app::kAnimalNames.size(); ++i) {
    const auto animal = static_cast<PlayerType>(i);
    const std::string model = fmt::format("Animals/{}", NameOf(animal));
    // The captures are copies because the builder runs after this loop's variables are gone.
    Template::Register(RunningAnimal(animal), [model, animal](Object& runner) {
      // The spawner sets the root's scale, so the size goes on a child.
      Object& sized = runner.AddChild("Body");
      AddModel(sized, model).SetLocalScale(kRunnerScale);
      AddFur(sized, animal);
      ThinFurFrom(sized, 3, 20);  // seen small and from behind
      runner.Add<Animator>().graph = RunnerGraph();
    });
    // On the map the animal keeps its full size and fur, so the model goes straight on the root.
    Template::Register(WaitingAnimal(animal), [model, animal](Object& waiting) {
      AddModel(waiting, model);
      AddFur(waiting, animal);
      waiting.Add<Animator>().graph = PetGraph();
    });
  }
}

}  // namespace vornly::content
