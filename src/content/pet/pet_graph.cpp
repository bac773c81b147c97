#include "content/pet/pet_graph.h"

#include "app/talk/player_ani_controller.h"

namespace vornly::content {
namespace {

using enum app::TouchCode;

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

void ConnectReactions(AnimatorGraph& graph, const std::string& from) {
  for (const Reaction& reaction : kReactions) {
    // Taps on the head take turns with its two reactions.
    const std::string_view skipped = from == "touchHead" ? "touchHead" : "touchHead_1";
    if (reaction.state == skipped) continue;
    graph.Connect(
        from, reaction.state,
        {Condition::Trigger("EnterTouch"), Condition::Equal("TouchType", static_cast<int>(reaction.code))},
        0.08f);
  }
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

  graph.ConnectAny("headFall", {Condition::Trigger("HeadFall")});
  for (const char* free : {"idle", "listen", "talk"}) ConnectReactions(graph, free);
  for (const Reaction& reaction : kReactions) {
    ConnectReactions(graph, reaction.state);
    graph.ConnectAtEnd(reaction.state, "idle", 0.2f);
  }
  graph.ConnectAtEnd("greet", "idle", 0.25f);
  graph.ConnectAtEnd("headFall", "idle", 0.2f);

  graph.Connect("idle", "listen", {Condition::True("Listen")}, 0.2f);
  graph.Connect("idle", "talk", {Condition::True("Speak")});
  graph.Connect("listen", "talk", {Condition::True("Speak")}, 0.25f);
  graph.Connect("listen", "idle", {Condition::False("Listen")}, 0.25f);
  graph.Connect("talk", "idle", {Condition::False("Speak")}, 0.3f);
  return graph.Share();
}

}  // namespace vornly::content
