#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace vornly {

/// A test of one of an animator's parameters. A parameter that was never set reads as 0, or false.
struct Condition {
  enum class Test { Equal, NotEqual, Above, Below, Trigger };

  std::string parameter;
  Test test;
  float value = 0;

  static Condition True(std::string name) { return {std::move(name), Test::NotEqual}; }
  static Condition False(std::string name) { return {std::move(name), Test::Equal}; }
  static Condition Equal(std::string name, int value) { return {std::move(name), Test::Equal, 1.f * value}; }
  static Condition Above(std::string name, float value) { return {std::move(name), Test::Above, value}; }
  static Condition Below(std::string name, float value) { return {std::move(name), Test::Below, value}; }
  /// Holds while the trigger is set, and taking the transition clears it.
  static Condition Trigger(std::string name) { return {std::move(name), Test::Trigger}; }
};

/// States and the ways between them. The first state is where an animator begins. Transitions from any state
/// are tried first, then the others, each in the order they were added.
struct AnimatorGraph {
  struct State {
    std::string name;
    Asset<AnimationClip> clip;  // none: the rest pose, for one second
    std::string tag;
    float speed = 1;
    std::string speed_parameter;  // if named, multiplies the speed
  };

  struct Transition {
    std::string from;  // empty: from any state; then only a trigger restarts the state it leads to
    std::string to;
    std::vector<Condition> when;
    float fade = 0.15f;               // seconds
    std::optional<float> not_before;  // as a fraction of the state's clip
  };

  std::vector<State> states;
  std::vector<Transition> transitions;

  void AddState(State state) { states.push_back(std::move(state)); }
  void Connect(std::string from, std::string to, std::vector<Condition> when, float fade = 0.15f);
  void ConnectAny(std::string to, std::vector<Condition> when, float fade = 0.1f);
  /// Moves on so that the fade ends with the clip. Add `from` first.
  void ConnectAtEnd(std::string from, std::string to, float fade = 0.15f, std::vector<Condition> when = {});

  /// -1 when there is none.
  int IndexOf(std::string_view state) const;
  /// Logs each transition that names a missing state.
  Asset<AnimatorGraph> Share() const;
};

}  // namespace vornly
