/*
 * Keeps mixers by name and, in each, groups found by the name of their volume.
 */
#include "engine/audio/mixer.h"

#include <map>

namespace vornly {

AudioMixer& AudioMixer::Named(std::string_view name) {
  static std::map<std::string, AudioMixer> mixers;
  return mixers[std::string(name)];
}

MixerGroup* AudioMixer::Find(std::string_view parameter) const {
  const auto found = std::ranges::find(groups_, parameter, &MixerGroup::volume_parameter);
  return found == groups_.end() ? nullptr : found->get();
}

MixerGroup& AudioMixer::Group(std::string_view volume_parameter, std::vector<Effect> effects) {
  // An existing group keeps its own effects; the ones passed in are dropped.
  if (MixerGroup* group = Find(volume_parameter)) return *group;
  // Each group has its own allocation, so pointers to it hold while the list grows.
  return *groups_.emplace_back(new MixerGroup{this, std::string(volume_parameter), std::move(effects)});
}

bool AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
  MixerGroup* group = Find(parameter);
  // The comparison is false for NaN, which therefore becomes silence; 30 becomes 20.
  if (group) group->decibels = decibels > kSilent ? std::min(decibels, kLoudest) : kSilent;
  return group != nullptr;
}

}  // namespace vornly
