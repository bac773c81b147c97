/*
 * Keeps handles in joining order, with an index from slot to position for quick lookup. Leaving
 * only blanks an entry, so positions hold steady under a walk; gaps are swept out later.
 */
#include "engine/core/registry.h"

#include <algorithm>

namespace vornly {

int RegistryBase::size() const {
  return static_cast<int>(std::ranges::count_if(members_, [](Handle member) { return member.Resolve(); }));
}

void RegistryBase::Add(Handle member) {
  if (Contains(member)) return;
  if (members_.size() >= close_gaps_at_) CloseGaps();
  index_of_slot_[member.slot] = members_.size();
  members_.push_back(member);
}

void RegistryBase::Remove(Handle member) {
  if (!Contains(member)) return;
  members_[index_of_slot_.extract(member.slot).mapped()] = {};
  if (members_.size() > 2 * index_of_slot_.size() + 16) CloseGaps();
}

bool RegistryBase::Contains(Handle member) const {
  const auto found = index_of_slot_.find(member.slot);
  // A slot may have passed to a new object since this entry was made, so the whole handle is
  // compared, generation included.
  return found != index_of_slot_.end() && members_[found->second] == member;
}

void RegistryBase::CloseGaps() {
  // Walks hold positions in `members_`, which a sweep would shift.
  if (walkers_ > 0) return;
  std::erase_if(members_, [](Handle member) { return !member.Resolve(); });
  index_of_slot_.clear();
  for (size_t i = 0; i < members_.size(); ++i) index_of_slot_[members_[i].slot] = i;
  // Waiting until the list about doubles spreads the cost: 100 survivors put the next sweep on
  // joining at 216 entries.
  close_gaps_at_ = 2 * members_.size() + 16;
}

}  // namespace vornly
