/*
 * Keeps each groom as a shared, constant record on the CPU and as a record in a device buffer, and
 * moves them between the two. Uploads happen in `update`, where a flag asks for them; the way back
 * is started by `copyValuesFromComputeBufferToNativeObject` and finished by `installReadBack`.
 * Undo and the file work on the CPU records alone, so they see changes made on the device only
 * once those have been installed.
 */
#include "fur/grooming/groom_container.h"

#include <random>

#include "engine/core/log.h"
#include "fur/byte_stream.h"

namespace vornly::fur {

std::string ClumpGroomModifier::NewId() {
  // One generator serves the whole process without a lock, and constructing a layer or a level
  // draws from it too, so such calls must not overlap between threads. Two 64-bit draws give 32
  // hexadecimal digits.
  static std::mt19937_64 draw{std::random_device{}()};
  return fmt::format("{:016x}{:016x}", draw(), draw());
}

namespace {

Gpu::Buffer BufferOf(const std::vector<SharedGroom>& grooms) {
  std::vector<StrandGroomStruct> records;
  records.reserve(grooms.size());
  for (const SharedGroom& groom : grooms) records.push_back(groom->convertToStruct());
  return Gpu::Buffer::From(records);
}

/// Reads `buffer` back into `grooms` when it holds as many.
void StartReadBack(const Gpu::Buffer& buffer, const std::vector<SharedGroom>& grooms,
                   std::shared_ptr<GroomReadBack>& back, const char* what) {
  if (!buffer || grooms.empty()) return;
  // A new reading takes the place of an earlier one, whose result is then not installed.
  back = std::make_shared<GroomReadBack>();
  back->Start(
      buffer, static_cast<int>(grooms.size()),
      [](const StrandGroomStruct& record) {
        return std::make_shared<const StrandGroom>(StrandGroom::convertFromStruct(record));
      },
      what);
}

/// Answers whether nothing is on its way any more. A count that changed meanwhile drops what arrived.
bool Install(std::shared_ptr<GroomReadBack>& back, std::vector<SharedGroom>& grooms) {
  if (!back) return true;
  if (back->ready()) {
    if (auto arrived = back->Take(); arrived && arrived->size() == grooms.size())
      grooms = std::move(*arrived);
  } else if (back->pending()) {
    return false;
  }
  // Reached also when the reading is neither ready nor pending: it is dropped and counts as done,
  // so the caller does not wait for it for ever.
  back.reset();
  return true;
}

}  // namespace

ClumpGroomModifier ClumpGroomModifier::Clone() {
  ClumpGroomModifier copy = *this;
  // The buffer and any reading under way belong to the source, so the copy drops both and asks for
  // an upload of its own. The grooms themselves are constant and stay shared.
  copy.needsUpdate = true;
  copy.id = NewId();
  copy.clumpGroomBuffer = {};
  copy.readBack.reset();
  return copy;
}

void ClumpGroomModifier::update() {
  // Without grooms the flag stays up, so the upload follows as soon as some are there.
  if (!needsUpdate || strandsGroom.empty()) return;
  clumpGroomBuffer = BufferOf(strandsGroom);
  needsUpdate = false;
}

void GroomLayer::addClumpModifier() {
  ClumpGroomModifier& level = clumpModifiers.emplace_back();
  // The new level is already in the list, so the one before it stands at size - 2. Successive
  // levels start at 0.05, 0.025 and 0.0125 while nobody changes them.
  if (clumpModifiers.size() > 1)
    level.clumpsSpacing = clumpModifiers[clumpModifiers.size() - 2].clumpsSpacing / 2;
}

void GroomLayer::removeClumpModifier(int index) {
  if (index < 0 || index >= static_cast<int>(clumpModifiers.size())) return;
  clumpModifiers.erase(clumpModifiers.begin() + index);
}

GroomLayer GroomLayer::Clone() {
  GroomLayer copy = *this;
  copy.id = ClumpGroomModifier::NewId();
  // A layer has no upload flag of its own, unlike its levels: the copy gets a strand buffer only
  // after the container's `needsUpdate` is raised.
  copy.strandsGroomBuffer = {};
  copy.readBack.reset();
  for (size_t i = 0; i < clumpModifiers.size(); ++i) copy.clumpModifiers[i] = clumpModifiers[i].Clone();
  return copy;
}

std::vector<SharedGroom> GroomLayer::getExistingGroomsAndPermanentlyDeleted() const {
  std::vector<SharedGroom> grooms = strandsGroomOneToOne;
  grooms.insert(grooms.end(), permanentlyDeletedGrooms.begin(), permanentlyDeletedGrooms.end());
  return grooms;
}

void GroomLayer::clearPermanentlyDeletedBackup() {
  // The two lists match by index, so they are emptied together.
  permanentlyDeletedGrooms.clear();
  permanentlyDeletedStrands.clear();
}

void GroomLayer::setCardPreset() {
  // Ten times the default spacing and about nine times the default width, for few, broad cards.
  // Only the settings change here, not strands already placed.
  distanceBetweenStrands = 0.007f;
  maxWidth = 0.19f;
  randomRotation = 0;
}

void GroomContainer::update() {
  // The active layer decides for all: while it has no grooms, the flag stays up and no layer's
  // strands are uploaded. An upload replaces the device's records with the CPU's, so changes not
  // yet read back are lost.
  if (needsUpdate && !getActiveLayer().strandsGroomOneToOne.empty()) {
    for (GroomLayer& layer : layers) {
      layer.strandsGroomBuffer =
          layer.strandsGroomOneToOne.empty() ? Gpu::Buffer() : BufferOf(layer.strandsGroomOneToOne);
    }
    needsUpdate = false;
  }
  for (GroomLayer& layer : layers) {
    for (ClumpGroomModifier& level : layer.clumpModifiers) level.update();
  }
}

void GroomContainer::invalidate() {
  needsUpdate = true;
  for (GroomLayer& layer : layers) {
    for (ClumpGroomModifier& level : layer.clumpModifiers) level.needsUpdate = true;
  }
}

void GroomContainer::disposeBuffers() {
  for (GroomLayer& layer : layers) {
    // The CPU grooms stay, but no flag is raised: `invalidate` must follow before `update` makes
    // the buffers again.
    layer.strandsGroomBuffer = {};
    for (ClumpGroomModifier& level : layer.clumpModifiers) level.clumpGroomBuffer = {};
  }
}

void GroomContainer::copyValuesFromComputeBufferToNativeObject() {
  for (GroomLayer& layer : layers) {
    for (ClumpGroomModifier& level : layer.clumpModifiers)
      StartReadBack(level.clumpGroomBuffer, level.strandsGroom, level.readBack, "clumps");
    StartReadBack(layer.strandsGroomBuffer, layer.strandsGroomOneToOne, layer.readBack, "Strands");
  }
}

bool GroomContainer::installReadBack() {
  bool done = true;
  for (GroomLayer& layer : layers) {
    for (ClumpGroomModifier& level : layer.clumpModifiers)
      done = Install(level.readBack, level.strandsGroom) && done;
    done = Install(layer.readBack, layer.strandsGroomOneToOne) && done;
  }
  return done;
}

GroomLayer& GroomContainer::getActiveLayer() {
  if (layers.empty()) layers.emplace_back();
  // With three layers an index of 5 becomes 2. The reference returned is good only until the list
  // of layers changes.
  activeLayerIndex = std::clamp(activeLayerIndex, 0, static_cast<int>(layers.size()) - 1);
  return layers[activeLayerIndex];
}

void GroomContainer::addNewLayer() {
  // Refers into `layers`, so its values are taken before the `push_back` below, which may move the
  // list.
  const GroomLayer& active = getActiveLayer();
  GroomLayer layer;
  layer.randomRotation = active.randomRotation;
  layer.randomHeight = active.randomHeight;
  if (isUsingCardPreset) layer.setCardPreset();
  layers.push_back(std::move(layer));
  activeLayerIndex = static_cast<int>(layers.size()) - 1;
}

void GroomContainer::duplicateLayer(int index) {
  if (index < 0 || index >= static_cast<int>(layers.size())) return;
  // The copy goes to the end of the list, not beside its source.
  layers.push_back(layers[index].Clone());
  if (isUsingCardPreset) layers.back().setCardPreset();
  activeLayerIndex = static_cast<int>(layers.size()) - 1;
}

void GroomContainer::removeLayer(int index) {
  if (index < 0 || index >= static_cast<int>(layers.size())) return;
  layers.erase(layers.begin() + index);
  // With 2 active, removing 1 keeps the same layer active at 1, and removing 2 itself makes 1
  // active.
  if (activeLayerIndex >= index) activeLayerIndex = std::max(activeLayerIndex - 1, 0);
}

GroomLayer* GroomContainer::getLayerById(const std::string& id) {
  const auto found = std::ranges::find(layers, id, &GroomLayer::id);
  return found == layers.end() ? nullptr : &*found;
}

namespace {

constexpr uint32_t kMagic = 0x52474656;  // "VFGR"

void PutGrooms(ByteWriter& out, const std::vector<SharedGroom>& grooms) {
  out.Put(static_cast<uint32_t>(grooms.size()));
  for (const SharedGroom& groom : grooms) out.Put(*groom);
}

std::vector<SharedGroom> GetGrooms(ByteReader& in) {
  std::vector<SharedGroom> grooms(in.GetCount(sizeof(StrandGroom)));
  for (SharedGroom& groom : grooms) groom = std::make_shared<const StrandGroom>(in.Get<StrandGroom>());
  return grooms;
}

}  // namespace

// Fields carry no tags, so `Deserialize` must read them in exactly this order, and a change to the
// layout needs a new file version.
std::string GroomContainer::Serialize() const {
  ByteWriter out;
  out.PutHeader(kMagic, kFileVersion);
  out.Put(worldScale);
  out.Put(activeLayerIndex);
  out.Put(_painterProperties);
  out.Put(static_cast<uint8_t>(isUsingCardPreset));
  out.Put(static_cast<uint32_t>(layers.size()));
  for (const GroomLayer& layer : layers) {
    out.Put(layer.distanceBetweenStrands);
    for (float value : {layer.minHeight, layer.maxHeight, layer.minWidth, layer.maxWidth,
                        layer.randomRotation, layer.randomHeight})
      out.Put(value);
    out.Put(static_cast<uint8_t>(layer.isHidden));
    out.PutText(layer.id);
    out.PutText(layer.maskTexture ? layer.maskTexture->EncodePng() : "");
    PutGrooms(out, layer.strandsGroomOneToOne);
    PutGrooms(out, layer.permanentlyDeletedGrooms);
    out.Put(static_cast<uint32_t>(layer.permanentlyDeletedStrands.size()));
    for (const HairStrand& strand : layer.permanentlyDeletedStrands) out.Put(strand.convertToStruct());
    out.Put(static_cast<uint32_t>(layer.clumpModifiers.size()));
    for (const ClumpGroomModifier& level : layer.clumpModifiers) {
      out.Put(level.clumpsSpacing);
      out.PutCurve(level.attractionCurve);
      out.PutText(level.id);
      PutGrooms(out, level.strandsGroom);
    }
  }
  return std::move(out).Finish();
}

std::optional<GroomContainer> GroomContainer::Deserialize(std::string_view bytes) {
  ByteReader in(bytes);
  const std::optional<uint32_t> version = in.GetHeader(kMagic, kOldestFileVersion, kFileVersion, "groom");
  if (!version) return std::nullopt;
  GroomContainer groom;
  groom.worldScale = in.Get<float>();
  groom.activeLayerIndex = in.Get<int>();
  groom._painterProperties = in.Get<PainterProperties>();
  groom.isUsingCardPreset = in.Get<uint8_t>() != 0;
  groom.layers.resize(in.GetCount(32));
  for (GroomLayer& layer : groom.layers) {
    layer.distanceBetweenStrands = in.Get<float>();
    for (float* value : {&layer.minHeight, &layer.maxHeight, &layer.minWidth, &layer.maxWidth,
                         &layer.randomRotation, &layer.randomHeight})
      *value = in.Get<float>();
    layer.isHidden = in.Get<uint8_t>() != 0;
    layer.id = in.GetText();
    // Version 2 has no mask text; reading one there would swallow the bytes of the grooms and
    // shift all that follows.
    if (const std::string mask = *version >= 3 ? in.GetText() : ""; !mask.empty()) {
      layer.maskTexture = Bitmap::Decode(mask);
      if (!layer.maskTexture) {
        Log::Warning("A groom file holds a mask that is not a picture");
        return std::nullopt;
      }
    }
    layer.strandsGroomOneToOne = GetGrooms(in);
    layer.permanentlyDeletedGrooms = GetGrooms(in);
    layer.permanentlyDeletedStrands.resize(in.GetCount(HairStrandStruct::size));
    for (HairStrand& strand : layer.permanentlyDeletedStrands)
      strand = HairStrand::convertToObject(in.Get<HairStrandStruct>());
    layer.clumpModifiers.resize(in.GetCount(12));
    for (ClumpGroomModifier& level : layer.clumpModifiers) {
      level.clumpsSpacing = in.Get<float>();
      level.attractionCurve = in.GetCurve();
      level.id = in.GetText();
      level.strandsGroom = GetGrooms(in);
    }
  }
  // Damage is checked once, after everything has been read, and bytes left over count as damage
  // too. The half-filled container is then thrown away.
  if (in.failed() || !in.at_end()) {
    Log::Warning("A groom file is truncated or damaged");
    return std::nullopt;
  }
  return groom;
}

float getInterpolatedWidth(float width) { return width > 0.1f ? (width - 0.1f) * 15 + 0.1f : width; }

void UndoRecorder::appendUndo(GroomContainer& groom) {
  std::vector<GroomUndoEntry> entries;
  // Copies lists of shared pointers, not grooms, so a record stays cheap and later changes to the
  // layer's list leave it alone.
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
  // Replaces any record already at this index, as after an undo.
  history_[undoIndex] = std::move(entries);
  ++undoIndex;
  // Only the latest ten stay.
  while (static_cast<int>(history_.size()) > MAX_HISTORY_ENTRIES) history_.erase(history_.begin());
}

bool UndoRecorder::undoCallback(GroomContainer& groom) const {
  // The index is read, not moved. After the first `appendUndo` it is 1 while the record lies at 0,
  // so the caller steps it back before calling.
  const auto found = history_.find(undoIndex);
  if (found == history_.end()) return false;
  for (const GroomUndoEntry& entry : found->second) {
    GroomLayer* layer = groom.getLayerById(entry.id);
    if (!layer) continue;
    layer->strandsGroomOneToOne = entry.strandGroom;
    groom.needsUpdate = true;
    for (size_t i = 0; i < entry.modifiersIds.size(); ++i) {
      // Levels are matched by id, not by place, since removing one shifts those after it.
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
