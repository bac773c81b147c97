/*
 * Builds the state graphs that turn the parameters set by behaviour code into clips. Two booleans
 * carry a beast between its gaits and triggers drop it into one-shot clips, while a bird has one
 * living state and a flinch. Death can be entered from any state, and no connection is made out of
 * it.
 */
#include "content/craft/creatures/beast_graphs.h"

namespace vornly::content {
namespace {

Asset<AnimationClip> Clip(std::string_view name) { return AnimationClip::Load("Clips/Beast", name); }

void AddDeath(AnimatorGraph& graph) {
  graph.AddState({"Death", Clip("Death")});
  graph.ConnectAny("Death", {Condition::Trigger("Death")}, 0.05f);
}

}  // namespace

Asset<AnimatorGraph> BeastGraph(std::string_view walk, std::string_view run) {
  AnimatorGraph graph{{{"Idle", Clip("Idle")}, {"Walk", Clip(walk)}, {"Run", Clip(run)}}};
  // A killing blow sets "Damaged" too, so these start only from states that a live animal is in.
  for (const auto& [trigger, clip] :
       {std::pair{"Attack", "Attack"}, {"Damaged", "Hurt"}, {"Dig", "Dig"}, {"Pet", "Joy"}}) {
    graph.AddState({clip, Clip(clip)});
    for (const char* from : {"Idle", "Walk", "Run"})
      graph.Connect(from, clip, {Condition::Trigger(trigger)}, 0.06f);
    // Each one-shot ends in Idle even when the beast is still on the move; "Move" and "Run" then
    // take it back through Walk to Run.
    graph.ConnectAtEnd(clip, "Idle", 0.1f);
  }
  graph.Connect("Idle", "Walk", {Condition::True("Move")});
  graph.Connect("Walk", "Idle", {Condition::False("Move")});
  graph.Connect("Walk", "Run", {Condition::True("Run")});
  graph.Connect("Run", "Idle", {Condition::False("Move")});
  graph.Connect("Run", "Walk", {Condition::False("Run")});
  AddDeath(graph);
  return graph.Share();
}

Asset<AnimatorGraph> BirdGraph(std::string_view clip) {
  AnimatorGraph graph{{{"Alive", Clip(clip)}, {"Hurt", Clip("Hurt")}}};
  graph.Connect("Alive", "Hurt", {Condition::Trigger("Damaged")}, 0.06f);
  graph.ConnectAtEnd("Hurt", "Alive");
  AddDeath(graph);
  return graph.Share();
}

}  // namespace vornly::content
