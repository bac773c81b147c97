/*
 * Builds the player's animation graph from three kinds of state: Idle and Move, held states that
 * follow a flag, and gestures that run once and fall back to Idle. The list of interruptible
 * states grows as states are added and is used last, to link them to the gestures. Death can be
 * entered from any state and has no way out.
 */
#include "content/craft/player/player_graph.h"

namespace vornly::content {
namespace {

Asset<AnimationClip> Clip(std::string_view name) { return AnimationClip::Load("Clips/Craft", name); }

}  // namespace

Asset<AnimatorGraph> CraftPlayerGraph() {
  AnimatorGraph graph;
  graph.AddState({"Idle", AnimationClip::Load("Clips/Pet", "Idle")});
  graph.AddState({"Move", AnimationClip::Load("Clips/Walk", "Run")});
  graph.AddState({"Death", Clip("Death")});
  graph.ConnectAny("Death", {Condition::Trigger("Death")});

  // Each lasts while the flag of its name is on.
  std::vector<std::string> interruptible{"Idle", "Move"};
  for (const char* held : {"Ride", "Climb", "Swim", "Sleep", "Fish", "Craft"}) {
    graph.AddState({held, Clip(held)});
    graph.Connect("Idle", held, {Condition::True(held)}, 0.2f);
    graph.Connect("Move", held, {Condition::True(held)}, 0.2f);
    graph.Connect(held, "Idle", {Condition::False(held)}, 0.2f);
    interruptible.emplace_back(held);
  }
  graph.Connect("Idle", "Move", {Condition::True("Move")}, 0.1f);
  graph.Connect("Move", "Idle", {Condition::False("Move")});

  // Each plays once, on the trigger of its name.
  const std::vector<std::string> gestures{"Attack", "Shoot", "Take",  "Build",
                                          "Dig",    "Hoe",   "Water", "Damaged"};
  for (const std::string& gesture : gestures) {
    const bool is_attack = gesture == "Attack" || gesture == "Shoot";
    // Hoe has a state and a trigger of its own but borrows the Dig clip. Only Attack and Shoot
    // take their speed from a parameter.
    graph.AddState({.name = gesture,
                    .clip = Clip(gesture == "Hoe" ? "Dig" : gesture),
                    .speed_parameter = is_attack ? "AttackSpeed" : ""});
    graph.ConnectAtEnd(gesture, "Idle", 0.1f);
    interruptible.push_back(gesture);
  }
  // Walking cuts digging short, while the other gestures go through Idle before Move.
  graph.Connect("Dig", "Move", {Condition::True("Move")});
  // That is 16 states times 8 gestures, each gesture to itself included.
  for (const std::string& from : interruptible) {
    for (const std::string& gesture : gestures)
      graph.Connect(from, gesture, {Condition::Trigger(gesture)}, 0.07f);
  }
  return graph.Share();
}

}  // namespace vornly::content
