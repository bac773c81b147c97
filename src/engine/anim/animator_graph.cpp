/*
 * Builds the list of transitions and checks it when the graph is shared. States are referred to by
 * name, and the first of a name is the one found. `Share` works on a copy and drops transitions
 * with a missing end, so an animator that follows one always gets a valid index.
 */
#include "engine/anim/animator_graph.h"

#include "engine/core/log.h"

namespace vornly {

void AnimatorGraph::Connect(std::string from, std::string to, std::vector<Condition> when, float fade) {
  transitions.push_back({std::move(from), std::move(to), std::move(when), fade});
}

void AnimatorGraph::ConnectAny(std::string to, std::vector<Condition> when, float fade) {
  Connect("", std::move(to), std::move(when), fade);
}

void AnimatorGraph::ConnectAtEnd(std::string from, std::string to, float fade, std::vector<Condition> when) {
  const int index = IndexOf(from);
  const State* state = index >= 0 ? &states[index] : nullptr;
  // A 1.2 s clip at speed 2 lasts 0.6 s, so a fade of 0.15 may start at 1 - 0.25 = 0.75 of the
  // clip. A fade longer than the clip is clamped to 0 and may start at once.
  const float seconds = state && state->clip ? state->clip->duration / state->speed : 1;
  transitions.push_back({std::move(from), std::move(to), std::move(when), fade, Clamp01(1 - fade / seconds)});
}

int AnimatorGraph::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &State::name);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

Asset<AnimatorGraph> AnimatorGraph::Share() const {
  auto shared = std::make_shared<AnimatorGraph>(*this);
  std::erase_if(shared->transitions, [this](const Transition& way) {
    const bool broken = IndexOf(way.to) < 0 || (!way.from.empty() && IndexOf(way.from) < 0);
    if (broken) Log::Error("The transition from \"{}\" to \"{}\" names a missing state", way.from, way.to);
    return broken;
  });
  return shared;
}

}  // namespace vornly
