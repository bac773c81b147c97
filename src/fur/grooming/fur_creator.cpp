#include "fur/grooming/fur_creator.h"

#include "engine/scene/object.h"

namespace vornly::fur {
namespace {

constexpr int kSums = 7;

template <class Record, class Source, class Convert>
Gpu::Buffer BufferOf(const std::vector<Source>& sources, Convert convert) {
  std::vector<Record> records;
  for (const auto& source : sources) records.push_back(convert(source));
  if (records.empty()) records.emplace_back();  // a buffer must hold something
  return Gpu::Buffer::From(records);
}

std::vector<SharedGroom> NeutralGrooms(size_t count) {
  std::vector<SharedGroom> grooms;
  for (size_t i = 0; i < count; ++i)
    grooms.push_back(std::make_shared<const StrandGroom>(StrandGroom::zero()));
  return grooms;
}

}  // namespace

FurCreator::FurCreator(FurContainer coat, GroomContainer groom, MeshRenderer& body)
    : coat_(std::move(coat)),
      groom_(std::move(groom)),
      baker_(body, kForward),
      to_world_(body.object().local_to_world()),
      rotation_(Compose(kZero, body.object().rotation())),
      sums_(kSums, sizeof(int32_t)),
      smoothed_(kMostSmoothed, 2 * sizeof(uint32_t)) {
  while (groom_.layers.size() < coat_.layerStrandsList.size()) groom_.layers.emplace_back();
  for (size_t i = 0; i < coat_.layerStrandsList.size(); ++i) {
    HairStrandLayer& layer = coat_.layerStrandsList[i];
    GroomLayer& grooms = groom_.layers[i];
    if (grooms.strandsGroomOneToOne.size() != layer.layerHairStrands.size()) {
      grooms.strandsGroomOneToOne = NeutralGrooms(layer.layerHairStrands.size());
    }
    while (grooms.clumpModifiers.size() < layer.clumpsModifiers.size()) grooms.clumpModifiers.emplace_back();
    for (size_t k = 0; k < layer.clumpsModifiers.size(); ++k) {
      auto& level = grooms.clumpModifiers[k].strandsGroom;
      if (level.size() != layer.clumpsModifiers[k].clumps.size())
        level = NeutralGrooms(layer.clumpsModifiers[k].clumps.size());
    }
  }
  Upload();
}

void FurCreator::Upload() {
  const auto strand = [](const HairStrand& s) { return s.convertToStruct(); };
  const auto groom = [](const SharedGroom& g) { return g->convertToStruct(); };
  strands_.clear();
  guides_.clear();
  for (size_t i = 0; i < coat_.layerStrandsList.size(); ++i) {
    const HairStrandLayer& layer = coat_.layerStrandsList[i];
    const GroomLayer& grooms = groom_.layers[i];
    strands_.push_back({BufferOf<HairStrandStruct>(layer.layerHairStrands, strand),
                        BufferOf<StrandGroomStruct>(grooms.strandsGroomOneToOne, groom),
                        static_cast<int>(layer.layerHairStrands.size())});
    auto& levels = guides_.emplace_back();
    for (size_t k = 0; k < layer.clumpsModifiers.size(); ++k) {
      levels.push_back({BufferOf<HairStrandStruct>(layer.clumpsModifiers[k].clumps, strand),
                        BufferOf<StrandGroomStruct>(grooms.clumpModifiers[k].strandsGroom, groom),
                        static_cast<int>(layer.clumpsModifiers[k].clumps.size())});
    }
  }
}

void FurCreator::Each(const std::function<void(int)>& layer) {
  if (groom_._painterProperties.isGroomAllLayerAtOnce) {
    for (size_t i = 0; i < strands_.size(); ++i) layer(static_cast<int>(i));
  } else if (!strands_.empty()) {
    groom_.getActiveLayer();
    if (groom_.activeLayerIndex < static_cast<int>(strands_.size())) layer(groom_.activeLayerIndex);
  }
}

void FurCreator::Dispatch(const char* kernel, bool painting, bool strands, Records& records,
                          const GroomLayer& layer, const BrushHit& hit, Vec3 previous) {
  if (records.count == 0) return;
  const PainterProperties& painter = groom_._painterProperties;
  Gpu::Bindings bindings;
  bindings.Set("strandProperties", records.strands).Set("strandGroomsBuffer", records.grooms);
  bindings.Set("sourceMesh", baker_.bakedMesh())
      .Set("smoothSumBuffer", sums_)
      .Set("smoothIndicesAndFalloffs", smoothed_);
  bindings.Set("smoothIndicesAndFalloffsRead", smoothed_.records);
  bindings.Set("localToWorldMatrix", to_world_).Set("localToWorldRotationMatrix", rotation_);
  bindings.Set("mouseHitPoint", Vec4(hit.position, 0)).Set("mouseHitNormal", Vec4(hit.normal, 0));
  bindings.Set("previousMouseHitPoint", Vec4(previous, 0)).Set("clickStartHitPoint", Vec4(previous, 0));
  bindings.Set("brushMenuType", painting ? static_cast<int>(painter.type) : -1);
  bindings.Set("brushSize", painter.brushSize).Set("brushFalloff", painter.brushFalloff);
  bindings.Set("brushOpacity", painter.brushOpacity).Set("brushIntensity", painter.getMagnitudeIntensity());
  bindings.Set("ignoreNormal", painter.isNormalIgnored ? 1.f : 0.f);
  bindings.Set("isClumpTwistSelected", painter.isClumpTwistSelected ? 1.f : 0.f);
  bindings.Set("twistSpread", painter.twistSpread).Set("twistAmount", painter.twistAmount);
  bindings.Set("overrideColor", painter.overrideColor).Set("overrideIntensity", painter.overrideIntensity);
  bindings.Set("maskErase", painter.maskErase ? 1.f : 0.f)
      .Set("resetValues", painter.getResetValuesAsVector());
  bindings.Set("worldScale", groom_.worldScale)
      .Set("minScaleHeight", layer.minHeight)
      .Set("maxScaleHeight", layer.maxHeight);
  bindings.Set("minScaleWidth", getInterpolatedWidth(layer.minWidth));
  bindings.Set("maxScaleWidth", getInterpolatedWidth(layer.maxWidth));
  bindings.Set("randomRotationMultiplier", layer.randomRotation);
  bindings.Set("randomHeightMultiplier", layer.maxHeight * layer.randomHeight);
  bindings.Set("isLayerHidden", layer.isHidden ? 1.f : 0.f).Set("currentLayerStrandsCount", records.count);

  Gpu::Keywords keywords{kernel};
  if (painting) keywords.emplace_back("PAINT_GROOM");
  if (strands) keywords.emplace_back("IS_HAIR_STRAND");
  const bool smoothing =
      painting && painter.type == PaintType::SMOOTH && std::string_view(kernel) == "PaintGroomKernel";
  if (smoothing) {
    sums_.Fill(0);
    smoothed_.SetCount(0);
  }
  Gpu::ComputeProgram::Load("fur/fur_creator", keywords).DispatchThreads({&bindings}, records.count);
  if (!smoothing) return;
  const int touched = sums_.Read<int32_t>()[0];
  if (touched <= 0 || touched > 999999) return;
  keywords[0] = "ApplySmoothingKernel";
  Gpu::ComputeProgram::Load("fur/fur_creator", keywords)
      .DispatchThreads({&bindings}, std::min(touched, kMostSmoothed));
}

void FurCreator::paintGroom(const BrushHit& hit, Vec3 previous) {
  Each([&](int i) {
    const GroomLayer& layer = groom_.layers[i];
    Dispatch("PaintGroomKernel", true, true, strands_[i], layer, hit, previous);
    if (!layer.isHidden) {
      for (Records& level : guides_[i])
        Dispatch("PaintGroomKernel", true, false, level, layer, hit, previous);
    }
  });
}

void FurCreator::flood() {
  Each([&](int i) {
    Dispatch("FloodKernel", true, true, strands_[i], groom_.layers[i], {}, kZero);
    for (Records& level : guides_[i])
      Dispatch("FloodKernel", true, false, level, groom_.layers[i], {}, kZero);
  });
}

void FurCreator::updateAllLayerStrands() {
  for (size_t i = 0; i < strands_.size(); ++i) {
    Dispatch("PaintGroomKernel", false, true, strands_[i], groom_.layers[i], {}, kZero);
    for (Records& level : guides_[i])
      Dispatch("PaintGroomKernel", false, false, level, groom_.layers[i], {}, kZero);
  }
}

bool FurCreator::undo() {
  if (undo_.undoIndex <= 0) return false;
  --undo_.undoIndex;
  if (!undo_.undoCallback(groom_)) return false;
  Upload();
  updateAllLayerStrands();
  return true;
}

void FurCreator::permanentlyDeleteMaskedStrands() {
  auto [coat, groom] = std::move(*this).Finish();
  for (size_t i = 0; i < coat.layerStrandsList.size(); ++i) {
    std::vector<HairStrand>& strands = coat.layerStrandsList[i].layerHairStrands;
    GroomLayer& grooms = groom.layers[i];
    std::vector<HairStrand> kept;
    std::vector<SharedGroom> kept_grooms;
    for (size_t s = 0; s < strands.size(); ++s) {
      const bool masked = strands[s].scale.x <= 0;
      (masked ? grooms.permanentlyDeletedStrands : kept).push_back(strands[s]);
      (masked ? grooms.permanentlyDeletedGrooms : kept_grooms).push_back(grooms.strandsGroomOneToOne[s]);
    }
    strands = std::move(kept);
    grooms.strandsGroomOneToOne = std::move(kept_grooms);
  }
  coat_ = std::move(coat);
  groom_ = std::move(groom);
  Upload();
}

void FurCreator::copyBuffersToNative() {
  const auto start = [](Records& records, const char* what) {
    records.strands_back = std::make_unique<ReadBack<HairStrand, HairStrandStruct>>();
    records.strands_back->Start(records.strands, records.count, HairStrand::convertToObject, what);
    records.grooms_back = std::make_unique<ReadBack<SharedGroom, StrandGroomStruct>>();
    records.grooms_back->Start(
        records.grooms, records.count,
        [](const StrandGroomStruct& groom) { return std::make_shared<const StrandGroom>(groom); }, "Strands");
  };
  for (size_t i = 0; i < strands_.size(); ++i) {
    start(strands_[i], "hairStrandsBuffer");
    for (Records& level : guides_[i]) start(level, "Clumps in FurContainer");
  }
}

bool FurCreator::installReadBack() {
  bool whole = true;
  const auto install = [&](Records& records, std::vector<HairStrand>& strands,
                           std::vector<SharedGroom>& grooms) {
    if (records.strands_back) {
      if (auto back = records.strands_back->Take()) strands = std::move(*back), records.strands_back.reset();
    }
    if (records.grooms_back) {
      if (auto back = records.grooms_back->Take()) grooms = std::move(*back), records.grooms_back.reset();
    }
    whole = whole && !records.strands_back && !records.grooms_back;
  };
  for (size_t i = 0; i < strands_.size(); ++i) {
    install(strands_[i], coat_.layerStrandsList[i].layerHairStrands, groom_.layers[i].strandsGroomOneToOne);
    for (size_t k = 0; k < guides_[i].size(); ++k) {
      install(guides_[i][k], coat_.layerStrandsList[i].clumpsModifiers[k].clumps,
              groom_.layers[i].clumpModifiers[k].strandsGroom);
    }
  }
  return whole;
}

std::pair<FurContainer, GroomContainer> FurCreator::Finish() && {
  for (size_t i = 0; i < strands_.size(); ++i) {
    HairStrandLayer& layer = coat_.layerStrandsList[i];
    GroomLayer& grooms = groom_.layers[i];
    const auto read = [](const Records& records, std::vector<HairStrand>& strands,
                         std::vector<SharedGroom>& out) {
      const auto back = records.strands.Read<HairStrandStruct>();
      const auto groomed = records.grooms.Read<StrandGroomStruct>();
      for (int s = 0; s < records.count; ++s) {
        strands[s] = HairStrand::convertToObject(back[s]);
        out[s] = std::make_shared<const StrandGroom>(StrandGroom::convertFromStruct(groomed[s]));
      }
    };
    read(strands_[i], layer.layerHairStrands, grooms.strandsGroomOneToOne);
    for (size_t k = 0; k < guides_[i].size(); ++k) {
      read(guides_[i][k], layer.clumpsModifiers[k].clumps, grooms.clumpModifiers[k].strandsGroom);
    }
  }
  return {std::move(coat_), std::move(groom_)};
}

}  // namespace vornly::fur
