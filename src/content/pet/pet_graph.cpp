/*
 * Builds the state machine that animates an animal, driven by parameters set from outside:
 * triggers for touches and the head fall, flags for listening, speaking, jumping and stepping
 * back, and a speed. Idle is the hub, to which greeting, falling, talking and every reaction
 * return. The reactions come from one table, which yields both their states and the transitions
 * into them, and the walking states are added last to the same graph.
 */
#include "content/pet/pet_graph.h"

#include "app/talk/player_ani_controller.h"

namespace vornly::content {
namespace {

using enum app::TouchCode;

// One row is enough for a new reaction: its state, its way in from the other states and its way
// back to idle are all made from it.
struct Reaction {
  const char* state;
  const char* clip;
  app::TouchCode code;
};

constexpr Reaction kReactions[] = {
    {"touchHead", "TouchHead", Head},        {"touchHead_1", "TouchHead2", Head},
    {"touchBelly", "TouchBelly", Belly},     {"touchFeet1", "TouchFoot1", LeftFoot},
    {"touchFeet2", "TouchFoot2", RightFoot}, {"touchLeg", "TouchLeg", Leg},
    {"turnLeft", "TurnLeft", SwipeLeft},     {"turnRight", "TurnRight", SwipeRight},
    {"flip", "Flip", SwipeVertical},
};

Asset<AnimationClip> Clip(const char* name) { return AnimationClip::Load("Clips/Pet", name); }
Asset<AnimationClip> Stride(const char* name) { return AnimationClip::Load("Clips/Walk", name); }

void ConnectReactions(AnimatorGraph& graph, const std::string& from) {
  for (const Reaction& reaction : kReactions) {
    // Taps on the head take turns with its two reactions.
    const std::string_view skipped = from == "touchHead" ? "touchHead" : "touchHead_1";
    // One of the two head states is left out for each source. From "touchHead" a tap leads to
    // "touchHead_1"; from anywhere else, "touchHead_1" included, it leads to "touchHead".
    if (reaction.state == skipped) continue;
    graph.Connect(
        from, reaction.state,
        {Condition::Trigger("EnterTouch"), Condition::Equal("TouchType", static_cast<int>(reaction.code))},
        0.08f);
  }
}

/// Driven by the walk controller: "Speed" is 0 still, 1 walking and 2 running, "Back" steps backwards.
void AddWalking(AnimatorGraph& graph) {
  graph.AddState({"walk", Stride("Walk"), "Move"});
  graph.AddState({"run", Stride("Run"), "Move"});
  graph.AddState({"back", Stride("Walk"), "Move", 0.7f});
  graph.AddState({"jump", Stride("Jump"), "Air"});
  graph.AddState({"fall", Stride("Fall"), "Air"});
  graph.AddState({"land", Stride("Land"), "Move"});

  for (const char* ground : {"idle", "walk", "run", "back", "land"})
    graph.Connect(ground, "jump", {Condition::True("Jump")}, 0.08f);
  graph.Connect("idle", "back", {Condition::True("Back")}, 0.2f);
  graph.Connect("back", "idle", {Condition::False("Back")}, 0.2f);
  // Starting needs more than 0.5 and stopping less than 0.3, so a speed wavering between the two
  // does not flicker between idle and walk. A jump straight to 2 still passes through walk on its
  // way to run.
  graph.Connect("idle", "walk", {Condition::Above("Speed", 0.5f), Condition::False("Back")}, 0.2f);
  graph.Connect("walk", "run", {Condition::Above("Speed", 1.5f)}, 0.25f);
  graph.Connect("run", "walk", {Condition::Below("Speed", 1.5f)}, 0.25f);
  graph.Connect("walk", "idle", {Condition::Below("Speed", 0.3f)}, 0.2f);
  graph.Connect("walk", "back", {Condition::True("Back")}, 0.2f);
  // A short hop lands as soon as "Jump" clears. If the clip runs out while it is still set, the
  // animal falls until it clears.
  graph.Connect("jump", "land", {Condition::False("Jump")}, 0.08f);
  graph.ConnectAtEnd("jump", "fall", 0.1f);
  graph.Connect("fall", "land", {Condition::False("Jump")}, 0.08f);
  graph.Connect("land", "walk", {Condition::Above("Speed", 0.5f)}, 0.15f);
  graph.ConnectAtEnd("land", "idle", 0.15f);
}

}  // namespace

Asset<AnimatorGraph> PetGraph() {
  AnimatorGraph graph;
  graph.AddState({"greet", Clip("Greet"), "EnterGame"});
  graph.AddState({"headFall", Clip("HeadFall"), "BigAction"});
  graph.AddState({"idle", Clip("Idle"), "Idle"});
  graph.AddState({"listen", Clip("Listen"), "Talk"});
  graph.AddState({"talk", Clip("Talk"), "Talk"});
  for (const Reaction& reaction : kReactions) graph.AddState({reaction.state, Clip(reaction.clip)});

  // From any state, walking and reactions included, unlike the touches, which the walking states
  // do not answer.
  graph.ConnectAny("headFall", {Condition::Trigger("HeadFall")});
  for (const char* free : {"idle", "listen", "talk"}) ConnectReactions(graph, free);
  for (const Reaction& reaction : kReactions) {
    // Reactions lead to one another too, so a new touch cuts in without waiting for the clip to
    // end. Except for the head pair, a reaction can also lead to itself.
    ConnectReactions(graph, reaction.state);
    graph.ConnectAtEnd(reaction.state, "idle", 0.2f);
  }
  graph.ConnectAtEnd("greet", "idle", 0.25f);
  graph.ConnectAtEnd("headFall", "idle", 0.2f);

  graph.Connect("idle", "listen", {Condition::True("Listen")}, 0.2f);
  graph.Connect("idle", "talk", {Condition::True("Speak")});
  graph.Connect("listen", "talk", {Condition::True("Speak")}, 0.25f);
  graph.Connect("listen", "idle", {Condition::False("Listen")}, 0.25f);
  // Speech ends in idle even if "Listen" is set; the transition from idle then leads on to
  // listening.
  graph.Connect("talk", "idle", {Condition::False("Speak")}, 0.3f);
  AddWalking(graph);
  return graph.Share();
}

}  // namespace vornly::content
