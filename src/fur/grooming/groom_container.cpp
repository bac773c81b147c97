#include "fur/grooming/groom_container.h"

#include <random>

namespace vornly::fur {

std::string ClumpGroomModifier::NewId() {
  static std::mt19937_64 draw{std::random_device{}()};
  return fmt::format("{:016x}{:016x}", draw(), draw());
}

ClumpGroomModifier ClumpGroomModifier::Clone() {
  ClumpGroomModifier copy = *this;
  copy.needsUpdate = true;
  copy.id = NewId();
  return copy;
}

void GroomLayer::addClumpModifier() {
  ClumpGroomModifier& level = clumpModifiers.emplace_back();
  if (clumpModifiers.size() > 1)
    level.clumpsSpacing = clumpModifiers[clumpModifiers.size() - 2].clumpsSpacing / 2;
}

GroomLayer GroomLayer::Clone() {
  GroomLayer copy = *this;
  copy.id = ClumpGroomModifier::NewId();
  for (size_t i = 0; i < clumpModifiers.size(); ++i) copy.clumpModifiers[i] = clumpModifiers[i].Clone();
  return copy;
}

GroomLayer& GroomContainer::getActiveLayer() {
  if (layers.empty()) layers.emplace_back();
  activeLayerIndex = std::clamp(activeLayerIndex, 0, static_cast<int>(layers.size()) - 1);
  return layers[activeLayerIndex];
}

void GroomContainer::addNewLayer() {
  const GroomLayer& active = getActiveLayer();
  GroomLayer layer;
  layer.randomRotation = active.randomRotation;
  layer.randomHeight = active.randomHeight;
  layers.push_back(std::move(layer));
  activeLayerIndex = static_cast<int>(layers.size()) - 1;
}

void GroomContainer::duplicateLayer(int index) {
  if (index < 0 || index >= static_cast<int>(layers.size())) return;
  layers.push_back(layers[index].Clone());
  activeLayerIndex = static_cast<int>(layers.size()) - 1;
}

void GroomContainer::removeLayer(int index) {
  if (index < 0 || index >= static_cast<int>(layers.size())) return;
  layers.erase(layers.begin() + index);
  if (activeLayerIndex >= index) activeLayerIndex = std::max(activeLayerIndex - 1, 0);
}

GroomLayer* GroomContainer::getLayerById(const std::string& id) {
  const auto found = std::ranges::find(layers, id, &GroomLayer::id);
  return found == layers.end() ? nullptr : &*found;
}

float getInterpolatedWidth(float width) { return width > 0.1f ? (width - 0.1f) * 15 + 0.1f : width; }

void UndoRecorder::appendUndo(GroomContainer& groom) {
  std::vector<GroomUndoEntry> entries;
  const auto record = [&](const GroomLayer& layer) {
    GroomUndoEntry& entry =
        entries.emplace_back(GroomUndoEntry{layer.id, layer.strandsGroomOneToOne, {}, {}});
    for (const ClumpGroomModifier& level : layer.clumpModifiers) {
      entry.clumpModifiers.push_back(level.strandsGroom);
      entry.modifiersIds.push_back(level.id);
    }
  };
  if (groom._painterProperties.isGroomAllLayerAtOnce) {
    for (const GroomLayer& layer : groom.layers) record(layer);
  } else {
    record(groom.getActiveLayer());
  }
  history_[undoIndex] = std::move(entries);
  ++undoIndex;
  // Only the latest ten stay.
  while (static_cast<int>(history_.size()) > MAX_HISTORY_ENTRIES) history_.erase(history_.begin());
}

bool UndoRecorder::undoCallback(GroomContainer& groom) const {
  const auto found = history_.find(undoIndex);
  if (found == history_.end()) return false;
  for (const GroomUndoEntry& entry : found->second) {
    GroomLayer* layer = groom.getLayerById(entry.id);
    if (!layer) continue;
    layer->strandsGroomOneToOne = entry.strandGroom;
    groom.needsUpdate = true;
    for (size_t i = 0; i < entry.modifiersIds.size(); ++i) {
      const auto level =
          std::ranges::find(layer->clumpModifiers, entry.modifiersIds[i], &ClumpGroomModifier::id);
      if (level == layer->clumpModifiers.end()) continue;
      level->strandsGroom = entry.clumpModifiers[i];
      level->needsUpdate = true;
    }
  }
  return true;
}

}  // namespace vornly::fur
