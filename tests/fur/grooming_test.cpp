/*
 * Exercises the grooming tools: painting strand grooms, reading results back, placing strands,
 * editing layers, exporting the mesh, and the groom container's undo and file form. Most cases put
 * a FurCreator beside a FurRenderer, drive it by direct calls or by running frames, then inspect
 * the coat and grooms that Finish() returns, the renderer's container, or the records in its
 * device buffer. Strands and their one-to-one grooms are parallel arrays, so an index names the
 * same strand in both. Work that spans frames is awaited through Until(), which keeps the engine
 * running. The plain TEST cases work on data alone and build no scene.
 */
#include "fur/ball_mesh.h"
#include "fur/grooming/fur_creator.h"
#include "fur/grooming/fur_mesh_creator.h"
#include "fur/grooming/points_on_mesh_job.h"
#include "fur_test.h"
#include "support/fixtures.h"

namespace vornly::testing {
namespace {

using fur::PaintType;
using fur::StrandGroom;

// Coat(100) puts roots 0.1 apart, from -0.45 to 0.45 in x and y, so one root sits exactly under
// this point.
constexpr Vec3 kBrushAt{-0.25f, -0.25f, 0};
// The eight neighbours at 0.1 and about 0.141 from the brush fall well within this radius, while
// most of the hundred roots lie beyond it.
constexpr float kBrushSize = 0.2f;

// Puts the tools and their renderer on an unskinned wall. Creator() and RootOf() must use the same
// Wall(), or the root positions worked out here would not match the ones painted on.
class GroomingTest : public FurTest {
 protected:
  // Runs frames until `done` holds and gives false once `frames` have passed. The condition is
  // first tested after a frame has run, so a result that is ready at once still costs one. With
  // the default 300 frames, a failed wait sleeps for at least 0.6 seconds.
  bool Until(const std::function<bool()>& done, int frames = 300) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      if (done()) return true;
      // Frames can go by faster than work done outside them, so the wait lets real time pass as
      // well.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  /// The tools beside a renderer of `coat` on a plain wall.
  fur::FurCreator& Creator(fur::FurContainer coat = Coat(100), fur::GroomContainer groom = {}) {
    Object& body = Object::Create("Plain");
    body.Add<MeshRenderer>().SetMesh(Mesh::Create(Wall()));
    // The coat is handed over in the setup callback, before the renderer is enabled, and is shared
    // as const, so strands change by installing another container and not by editing this one.
    body.Add<fur::FurRenderer>([&](fur::FurRenderer& fur) {
      fur.furContainer = std::make_shared<const fur::FurContainer>(std::move(coat));
    });
    // Added after the renderer, so that the object already has the one that furRenderer() gives
    // back to the tests.
    auto& creator =
        body.Add<fur::FurCreator>([&](fur::FurCreator& tools) { tools.groomContainer = std::move(groom); });
    // A reference to the creator's own properties: writing here, or later in a test, changes the
    // next stroke. Full opacity makes a single stroke leave a clear mark.
    fur::PainterProperties& painter = creator.getPainterProperties();
    painter.brushSize = kBrushSize;
    painter.brushFalloff = 0.2f;
    painter.brushOpacity = 1;
    return creator;
  }

  // Reads the layer's records from the device buffer and not from furContainer, so it shows what
  // grooming did there even if the container still holds older strands.
  static std::vector<fur::HairStrand> Drawn(const fur::FurRenderer& fur, int layer = 0) {
    std::vector<fur::HairStrand> strands;
    for (const fur::HairStrandStruct& record : fur.layerStrandsBuffer(layer).Read<fur::HairStrandStruct>())
      strands.push_back(fur::HairStrand::convertToObject(record));
    return strands;
  }

  // Weights the three corners the strand names by its barycentric coordinates. For strand 0 of
  // Coat(100), u and v are both 0.05, so corners 0, 2 and 3 weigh 0.95, 0.05 and 0, which gives
  // (-0.45, -0.45, 0).
  static Vec3 RootOf(const fur::HairStrand& strand) {
    const MeshData wall = Wall();
    return fur::Barycentric::interpolateV3(wall.positions[static_cast<int>(strand.triangles.x)],
                                           wall.positions[static_cast<int>(strand.triangles.y)],
                                           wall.positions[static_cast<int>(strand.triangles.z)],
                                           strand.barycentricCoordinates);
  }
};

// Makes one stroke per brush on a fresh body and compares a single groom field of each strand with
// its value in StrandGroom::zero(). Roots between 0.8 and 1 times the brush size are left
// unchecked, as the falloff band is neither surely changed nor surely untouched.
TEST_F(GroomingTest, EachBrushChangesWhatItShouldInsideItsReachAndNothingOutside) {
  struct Case {
    PaintType type;
    // Picks the component the brush is expected to move. The stroke runs along y, so the direction
    // brushes are judged by their y; attraction pulls towards the brush from all sides, so x and y
    // are summed.
    std::function<float(const StrandGroom&)> field;
  };
  const Case cases[] = {
      {PaintType::DIRECTION_ROOT, [](const StrandGroom& g) { return g.flowDirectionRoot.y; }},
      {PaintType::HEIGHT, [](const StrandGroom& g) { return g.scale.y; }},
      {PaintType::RAISE, [](const StrandGroom& g) { return g.raise; }},
      {PaintType::MASK, [](const StrandGroom& g) { return g.isErased; }},
      {PaintType::DELETE_FUR, [](const StrandGroom& g) { return g.isErased; }},
      {PaintType::WIND_MAX_DISTANCE, [](const StrandGroom& g) { return g.windContribution; }},
      {PaintType::CLUMPING_MASK, [](const StrandGroom& g) { return g.clumpMask; }},
      {PaintType::DIRECTION_BEND, [](const StrandGroom& g) { return g.flowDirectionBend.y; }},
      {PaintType::DIRECTION_ORIENTATION, [](const StrandGroom& g) { return g.flowDirectionOrientation.y; }},
      {PaintType::TWIST, [](const StrandGroom& g) { return g.twist.x; }},
      {PaintType::RESET, [](const StrandGroom& g) { return g.scale.x; }},
      {PaintType::ATTRACT,
       [](const StrandGroom& g) { return g.flowDirectionRoot.x + g.flowDirectionRoot.y; }},
      {PaintType::WIDTH, [](const StrandGroom& g) { return g.scale.x; }},
      {PaintType::COLOR_OVERRIDE, [](const StrandGroom& g) { return g.overrideColor.r; }},
  };
  for (const Case& brush : cases) {
    // A new body for each brush, so that marks of the one before cannot be taken for its own.
    fur::FurCreator& creator = Creator();
    fur::PainterProperties& painter = creator.getPainterProperties();
    painter.type = brush.type;
    // These values must differ from the neutral groom, or a brush that works would look as if it
    // had done nothing.
    painter.painterMagnitudeIntensity = 0.9f, painter.clumpMaskIntensity = 0.1f,
    painter.overrideColor = {1, 0, 0, 1};
    painter.resetWidthAmount = 0.9f;
    creator.paintGroom({kBrushAt, kForward}, kBrushAt + Vec3(0, -0.1f, 0));  // a stroke downward
    const auto [coat, groom] = creator.Finish();
    const auto& strands = coat.layerStrandsList[0].layerHairStrands;
    const auto& grooms = groom.layers[0].strandsGroomOneToOne;
    const float neutral = brush.field(StrandGroom::zero());
    int inside = 0;
    for (size_t i = 0; i < strands.size(); ++i) {
      const float reach = Distance(RootOf(strands[i]), kBrushAt);
      // The limit is 0.16, so the roots at 0.1 and about 0.141 are checked here, and the one at
      // distance 0 is passed over.
      if (reach > 0.01f && reach < kBrushSize * 0.8f) {  // right under the brush, nothing attracts
        EXPECT_NE(brush.field(*grooms[i]), neutral)
            << "brush " << static_cast<int>(brush.type) << ", strand " << i;
        ++inside;
      } else if (reach > kBrushSize) {
        EXPECT_EQ(brush.field(*grooms[i]), neutral)
            << "brush " << static_cast<int>(brush.type) << ", strand " << i;
      }
    }
    // Without this the test would also pass if no root came near the brush and the loop compared
    // nothing.
    EXPECT_GE(inside, 3);
  }
}

// Combs a small patch, smooths over a wider one, then floods the height, and reads the result of
// all three steps from a single Finish().
TEST_F(GroomingTest, SmoothingEvensOutTheFlowsItReachesAndFloodReachesThemAll) {
  fur::FurCreator& creator = Creator();
  fur::PainterProperties& painter = creator.getPainterProperties();
  painter.type = PaintType::DIRECTION_ROOT;
  // Narrower than the smoothing brush below: it reaches the roots at 0.1 but not those at 0.141,
  // which leaves an uneven patch to smooth.
  painter.brushSize = 0.12f;
  creator.paintGroom({kBrushAt, kForward}, kBrushAt + Vec3(0.1f, 0, 0));
  painter.type = PaintType::SMOOTH;
  painter.brushSize = kBrushSize;
  // The stroke has no length here, as smoothing should need no direction to work.
  creator.paintGroom({kBrushAt, kForward}, kBrushAt);
  painter.type = PaintType::HEIGHT;
  painter.painterMagnitudeIntensity = 0.8f;
  painter.brushOpacity = 1;
  // Takes no hit point: the current brush is applied to the whole layer, so strands far from
  // kBrushAt must take the height of 0.8 too.
  creator.flood();
  const auto [coat, groom] = creator.Finish();

  // Start at opposite ends, so that the first strand in reach, with a flow between 0 and 1, sets
  // both.
  float least = 1, most = 0;
  for (size_t i = 0; i < coat.layerStrandsList[0].layerHairStrands.size(); ++i) {
    const StrandGroom& g = *groom.layers[0].strandsGroomOneToOne[i];
    EXPECT_FLOAT_EQ(g.scale.y, 0.8f);  // flooded
    if (Distance(RootOf(coat.layerStrandsList[0].layerHairStrands[i]), kBrushAt) < kBrushSize * 0.5f) {
      least = std::min(least, g.flowDirectionRoot.x), most = std::max(most, g.flowDirectionRoot.x);
    }
  }
  EXPECT_LT(most - least, 0.2f);  // the combed ones and their neighbours nearly agree
}

// Follows deleted strands through four stages: undone, masked in the finished coat, removed for
// good, and drawn. The number masked by one stroke is the yardstick for the removal, so both
// bodies must get the same stroke.
TEST_F(GroomingTest, MaskedStrandsDrawNothingAndUndoBringsThemBack) {
  fur::FurCreator& creator = Creator();
  creator.getPainterProperties().type = PaintType::DELETE_FUR;
  // The state has to be recorded before the stroke, since undo() goes back to what was recorded.
  creator.appendUndo();
  creator.paintGroom({kBrushAt, kForward}, kBrushAt);
  EXPECT_TRUE(creator.undo());
  EXPECT_FALSE(creator.undo());  // nothing older
  const auto [coat, groom] = creator.Finish();
  // Coat() gives its strands a width of 1, so any other value means that the mask outlived the
  // undo.
  for (const fur::HairStrand& strand : coat.layerStrandsList[0].layerHairStrands)
    EXPECT_EQ(strand.scale.x, 1);

  fur::FurCreator& painted = Creator();
  painted.getPainterProperties().type = PaintType::DELETE_FUR;
  painted.paintGroom({kBrushAt, kForward}, kBrushAt);
  // Not const, unlike the other results, because the masked coat is moved into a renderer further
  // down.
  auto [masked, masked_groom] = painted.Finish();
  int hidden = 0;
  // A masked strand stays in the list with its width at zero or below, so the count of strands
  // does not show the deletion.
  for (const fur::HairStrand& strand : masked.layerStrandsList[0].layerHairStrands)
    hidden += strand.scale.x <= 0;
  EXPECT_GT(hidden, 3);

  fur::FurCreator& again = Creator();
  again.getPainterProperties().type = PaintType::DELETE_FUR;
  again.paintGroom({kBrushAt, kForward}, kBrushAt);
  bool ended = false;
  // Ends in a later frame, when it calls back; Finish() must wait for that to see the shortened
  // list.
  again.permanentlyDeleteMaskedStrands([&] { ended = true; });
  ASSERT_TRUE(Until([&] { return ended; }));
  const auto [kept, kept_groom] = again.Finish();
  // The strands leave the coat but are kept beside the grooms, one strand and one groom for each
  // that was hidden.
  EXPECT_EQ(kept.layerStrandsList[0].layerHairStrands.size(), 100u - hidden);
  EXPECT_EQ(kept_groom.layers[0].permanentlyDeletedStrands.size(), static_cast<size_t>(hidden));
  EXPECT_EQ(kept_groom.layers[0].permanentlyDeletedGrooms.size(), static_cast<size_t>(hidden));

  auto& fur = Grow(std::move(masked));
  Step(fur, 2);
  const std::vector<Vec3> rows = Rows(fur);
  const auto& strands = fur.furContainer->layerStrandsList[0].layerHairStrands;
  for (size_t s = 0; s < strands.size(); ++s) {
    if (strands[s].scale.x <= 0) {
      // Coat() uses four subdivisions, which make five rows a strand, so strand s has its root at
      // row 5s and its tip at 5s + 4. A masked strand has both in one place.
      EXPECT_NEAR(Distance(rows[s * 5 + 4], rows[s * 5]), 0, 1e-5f);  // collapsed
    }
  }
}

// The read-back is started by copyBuffersToNative() and polled with installReadBack(), which gives
// true once the strands have been put into the renderer's container. Until then the container
// keeps the old ones.
TEST_F(GroomingTest, ThreadedReadBackHandsTheStrandsOverToBeInstalled) {
  fur::FurCreator& creator = Creator();
  creator.getPainterProperties().type = PaintType::DELETE_FUR;
  creator.paintGroom({kBrushAt, kForward}, kBrushAt);
  creator.copyBuffersToNative();
  EXPECT_FALSE(creator.installReadBack());  // nothing has arrived in this frame
  ASSERT_TRUE(Until([&] { return creator.installReadBack(); }));
  int masked = 0;
  for (const fur::HairStrand& strand :
       creator.furRenderer()->furContainer->layerStrandsList[0].layerHairStrands)
    masked += strand.scale.x <= 0;
  EXPECT_GT(masked, 3);

  fur::FurCreator& dropped = Creator();
  dropped.copyBuffersToNative();
  dropped.object().DestroyNow();  // gone before its read-back arrives
  // Lets the pending read-back come in with its creator destroyed; the test passes if nothing
  // breaks.
  RunFrames(2);
}

// Edits grooms on the CPU side and expects one frame to carry them to the strand buffer, with no
// brush and no Finish() involved.
TEST_F(GroomingTest, EachFrameAChangedGroomReachesTheDrawnStrands) {
  fur::FurCreator& creator = Creator();
  const fur::FurRenderer& fur = *creator.furRenderer();
  RunFrames(1);
  // Read after one frame, so that it is the height as first groomed, for comparison with the
  // changed one.
  const float before = Drawn(fur)[0].scale.y;
  auto& grooms = creator.getActiveLayer().strandsGroomOneToOne;
  ASSERT_EQ(grooms.size(), 100u);
  for (size_t i = 0; i < grooms.size(); i += 2) {
    // Grooms are shared as const, and copies of a layer or undo entries may point to the same
    // ones, so a change is made on a copy that replaces the pointer.
    StrandGroom changed = *grooms[i];
    changed.scale.y = 0.9f, changed.isErased = 1;
    grooms[i] = std::make_shared<const StrandGroom>(changed);
  }
  // Both calls are part of the edit: the container is told that its grooms changed, and the flag
  // asks the creator to upload them. The creator clears the flag when the frame has done so.
  creator.groomContainer.invalidate();
  creator.needsUpdate = true;
  RunFrames(1);
  EXPECT_FALSE(creator.needsUpdate);
  const std::vector<fur::HairStrand> drawn = Drawn(fur);
  EXPECT_NE(drawn[0].scale.y, before);
  for (size_t i = 0; i < drawn.size(); ++i)
    EXPECT_EQ(drawn[i].scale.x <= 0, i % 2 == 0) << "erased every other one, strand " << i;
}

// Starts from a coat without layers, so the tools must place the strands themselves, spaced by the
// layer's settings, and link them to two levels of clump guides.
TEST_F(GroomingTest, AnEmptyLayerIsPlacedWithItsGuidesOverAFewFrames) {
  fur::GroomContainer groom;
  groom.getActiveLayer().distanceBetweenStrands = 0.005f;
  groom.getActiveLayer().addClumpModifier();
  groom.getActiveLayer().addClumpModifier();
  // Level 0 has the wider spacing and so the fewer guides; level 1 is the finer one that strands
  // attach to.
  groom.getActiveLayer().clumpModifiers[0].clumpsSpacing = 0.4f;
  groom.getActiveLayer().clumpModifiers[1].clumpsSpacing = 0.2f;
  fur::FurCreator& creator = Creator({}, std::move(groom));
  fur::FurRenderer& fur = *creator.furRenderer();
  const int32_t id = fur.furContainer->id;
  ASSERT_TRUE(Until([&] { return log.Count("Completed calculating strands/cards. Final count: ") > 0; }));
  EXPECT_EQ(log.Count("Add clump guides Complete: "), 2);  // the finer level first
  ASSERT_EQ(fur.furContainer->layerStrandsList.size(), 1u);
  // The coat has been replaced by one with strands in it, yet it keeps its id, so it still counts
  // as the same coat for its grooms.
  EXPECT_EQ(fur.furContainer->id, id);
  const fur::HairStrandLayer& layer = fur.furContainer->layerStrandsList[0];
  EXPECT_GT(layer.layerHairStrands.size(), 100u);
  EXPECT_EQ(creator.getActiveLayer().strandsGroomOneToOne.size(), layer.layerHairStrands.size());
  ASSERT_EQ(layer.clumpsModifiers.size(), 2u);
  const auto& coarse = layer.clumpsModifiers[0].clumps;
  const auto& fine = layer.clumpsModifiers[1].clumps;
  EXPECT_LT(coarse.size(), fine.size());
  // The indices form a chain: a strand points into the finest level, and a guide of that level
  // points into the coarser one. An index outside the next list would be read past its end.
  for (const fur::HairStrand& strand : layer.layerHairStrands)
    EXPECT_THAT(strand.clumpIndices, ::testing::AllOf(::testing::Ge(0), ::testing::Lt(int(fine.size()))));
  for (const fur::HairStrand& guide : fine)
    EXPECT_THAT(guide.clumpIndices, ::testing::AllOf(::testing::Ge(0), ::testing::Lt(int(coarse.size()))));
  EXPECT_FALSE(creator.IsFurStrandsProgressVisible);
  Step(fur, 1);
  EXPECT_EQ(fur.drawnStrands(), static_cast<int>(layer.layerHairStrands.size()));
  for (const fur::HairStrand& strand : Drawn(fur)) EXPECT_GT(strand.scale.y, 0);  // groomed on the device

  // Grooms of more layers than the coat has: the active one is placed, with empty ones before it.
  fur::GroomContainer three;
  // Only layer 2 is active and asks for strands. The coat has one layer, so it must grow to three,
  // keep its own 100 strands in layer 0 and leave layer 1 empty.
  three.layers.resize(3);
  three.activeLayerIndex = 2;
  three.layers[2].distanceBetweenStrands = 0.005f;
  fur::FurCreator& more = Creator(Coat(100), std::move(three));
  // The log has kept the message of the first placement, so the second is seen when the count
  // passes 1.
  ASSERT_TRUE(Until([&] { return log.Count("Completed calculating strands/cards. Final count: ") > 1; }));
  const auto& layers = more.furRenderer()->furContainer->layerStrandsList;
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0].layerHairStrands.size(), 100u);
  EXPECT_TRUE(layers[1].layerHairStrands.empty());
  EXPECT_GT(layers[2].layerHairStrands.size(), 100u);

  // A renderer without a coat has nothing to place strands in, and is given none.
  Object& bare = Object::Create("Bare");
  bare.Add<MeshRenderer>().SetMesh(Mesh::Create(Wall()));
  const auto& uncoated = bare.Add<fur::FurRenderer>();
  bare.Add<fur::FurCreator>(
      [](fur::FurCreator& tools) { tools.getActiveLayer().distanceBetweenStrands = 0.05f; });
  // There is no event to wait for when nothing should happen, so ample time is given and the
  // message count must still be 2.
  RunSeconds(3);
  EXPECT_FALSE(uncoated.furContainer);
  EXPECT_EQ(log.Count("Completed calculating strands/cards. Final count: "), 2);
}

// Layer edits change the grooms at once but reach the renderer's coat some frames later, so the
// coat is awaited through Until() while the groom container is checked directly.
TEST_F(GroomingTest, LayersAreDuplicatedAndDeletedInBothCoatsAndTheCardPresetShapesNewOnes) {
  fur::FurCreator& creator = Creator();
  fur::FurRenderer& fur = *creator.furRenderer();
  std::string toast;
  creator.showToastMessage = [&](const std::string& text) { toast = text; };
  creator.duplicateLayer(0);
  ASSERT_TRUE(Until([&] { return fur.furContainer->layerStrandsList.size() == 2; }));
  EXPECT_EQ(toast, "Layer Duplicated. You may need to groom to see the new Layer!");
  EXPECT_EQ(creator.groomContainer.layers.size(), 2u);
  // The copy becomes the active layer.
  EXPECT_EQ(creator.groomContainer.activeLayerIndex, 1);
  Step(fur, 1);
  EXPECT_EQ(fur.drawnStrands(), 200);

  // Removing a layer below the active one moves the active index from 1 down to 0, so that it
  // still names the same layer.
  creator.deleteLayer(0);  // below the active one
  ASSERT_TRUE(Until([&] { return fur.furContainer->layerStrandsList.size() == 1; }));
  EXPECT_EQ(creator.groomContainer.layers.size(), 1u);
  EXPECT_EQ(creator.groomContainer.activeLayerIndex, 0);

  creator.setCardPreset("Cards", true);
  EXPECT_FALSE(fur.furRendererSettings.enableLod);
  EXPECT_TRUE(fur.furRendererSettings.isAlphaSortingEnabled);
  // Must follow setCardPreset(), whose spacing, width and card shape the new layer takes.
  creator.addLayer();
  EXPECT_FLOAT_EQ(creator.getActiveLayer().distanceBetweenStrands, 0.007f);
  EXPECT_FLOAT_EQ(creator.getActiveLayer().maxWidth, 0.19f);
  ASSERT_TRUE(Until([&] { return fur.furContainer->layerStrandsList.size() == 2; }));
  const fur::CardMeshProperties& card = fur.furContainer->layerStrandsList[1].cardMeshProperties;
  EXPECT_EQ(card.cardSubdivisionsY, 3);
  EXPECT_FLOAT_EQ(card.shapeCurve.Evaluate(0.7f), 1);
  Step(fur, 1);
  // The surviving layer has 100 strands, so anything above that was placed in the new one.
  EXPECT_GT(fur.drawnStrands(), 100);

  // `creator` and `card` must not be used from here on: the creator is removed from the object and
  // the container that `card` refers into is replaced.
  fur.furContainer = std::make_shared<const fur::FurContainer>(Coat(10));  // another coat
  Step(fur, 1);
  EXPECT_FALSE(fur.object().Get<fur::FurCreator>()) << "its grooms were not made for it";
  EXPECT_EQ(fur.drawnStrands(), 10);
  EXPECT_EQ(log.TakeErrors(), 0);
}

// The ray runs along z at 0.1 beside the centre of a ball of radius 0.5, so it meets the surface
// at z of about 0.49 and again at -0.49. The nearer must win, whatever the order of the triangles.
TEST_F(FurTest, TheBrushFindsTheNearestHitOnTheBody) {
  Object& body = Object::Create("Ball");
  body.SetPosition({0, 1, 0});
  auto& renderer = body.Add<MeshRenderer>();
  renderer.SetMesh(Mesh::Create(BallMesh(0.5f)));
  const fur::MeshBaker baker(renderer, kForward);
  const auto hit = baker.rayCast({{0.1f, 1, 3}, {0, 0, -1}});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->sourceVertex.z, std::sqrt(0.25f - 0.01f), 0.01f);  // the near side, not the far
  EXPECT_GT(hit->sourceNormal.z, 0.9f);
  EXPECT_FALSE(baker.rayCast({{2, 1, 3}, {0, 0, -1}}));
  EXPECT_FALSE(baker.rayCast({{0, 1, 3}, {0, 0, 1}}));  // away from it
}

// Compares the exported mesh with the drawn vertex buffer, element by element and without
// tolerance, so the export must neither reorder vertices nor recompute them.
TEST_F(FurTest, TheExportedMeshIsTheDrawnOne) {
  auto& fur = Grow(Coat(30), [](fur::FurRenderer& fur) {
    fur.furRendererSettings.verletSimulationSettings->enableMovement = false;
  });
  Step(fur, 2);
  const auto drawn = fur.furMeshBuffer().Read<fur::FurMeshVertex>();
  const MeshData mesh = fur::createProceduralMesh(fur);
  ASSERT_EQ(mesh.positions.size(), drawn.size());
  ASSERT_EQ(mesh.tangents.size(), drawn.size());
  for (const auto* set : {&mesh.uvs, &mesh.uvs1, &mesh.uvs2, &mesh.uvs3})
    ASSERT_EQ(set->size(), drawn.size());
  const auto& strands = fur.furContainer->layerStrandsList[0].layerHairStrands;
  // Holds because the coat has a single layer, whose strands share one card: five rows of two
  // vertices make 10, so vertex 25 belongs to strand 2.
  const size_t card_vertices = drawn.size() / strands.size();
  for (size_t i = 0; i < drawn.size(); ++i) {
    const fur::FurMeshVertex& vertex = drawn[i];
    EXPECT_EQ(mesh.positions[i], vertex.position) << i;
    EXPECT_EQ(mesh.normals[i], vertex.normal) << i;
    EXPECT_EQ(mesh.tangents[i], vertex.tangent) << i;
    EXPECT_EQ(mesh.colors[i].ToVec4(), vertex.color) << i;
    EXPECT_EQ(std::tuple(mesh.uvs[i], mesh.uvs1[i], mesh.uvs2[i], mesh.uvs3[i]),
              std::tuple(vertex.uv0, vertex.uv1, vertex.uv2, vertex.uv3))
        << i;
    // A strand takes its colour from its root's place on the body's texture.
    EXPECT_EQ(mesh.uvs1[i], strands[i / card_vertices].uv) << i;
  }
  EXPECT_EQ(mesh.indices, fur.furContainer->TriangleIndexArray());
  EXPECT_EQ(mesh.influences.size(), mesh.positions.size());
}

// Gives the three corners of a triangle the joints 3, 5 and 7, so that the joint of an exported
// vertex tells which corner it took. The two strands name the corners in opposite order and have
// the same positions, so they differ just where distances tie.
TEST(FurMeshCreatorTest, EachExportedVertexTakesTheWeightsOfItsRootsNearestCorner) {
  MeshData body{.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}};
  for (uint8_t joint : {3, 5, 7}) body.influences.push_back({.joints = {joint, 0, 0, 0}});
  fur::FurContainer coat;
  fur::HairStrandLayer& layer = coat.layerStrandsList.emplace_back();
  layer.cardMeshProperties.cardSubdivisionsY = 1;  // four vertices a strand
  layer.layerHairStrands = {{.triangles = {0, 1, 2}}, {.triangles = {2, 1, 0}}};
  const std::vector<Vec3> positions = {{0.9f, 0.1f, 0}, {0.1f, 0.9f, 0}, {0.1f, 0.1f, 0}, {0.6f, 0.6f, 0},
                                       {0.9f, 0.1f, 0}, {0.1f, 0.9f, 0}, {0.1f, 0.1f, 0}, {0.6f, 0.6f, 0}};
  std::vector<int> joints;
  // For the first strand, (0.9, 0.1) is nearest corner 1 and takes joint 5, and (0.1, 0.9) takes 7
  // from corner 2. The point (0.6, 0.6) ties between those two, giving 5 there and 7 in the
  // reversed strand.
  for (const MeshData::Influence& weight : fur::createBoneWeights(coat, body, positions))
    joints.push_back(weight.joints[0]);
  // The middle one is as near the second and third corners: the earlier in the strand's order wins.
  EXPECT_EQ(joints, (std::vector<int>{5, 7, 3, 5, 5, 7, 3, 7}));

  // A body without influences has no weights to give, and the result is empty, not filled with
  // defaults.
  body.influences.clear();
  EXPECT_TRUE(fur::createBoneWeights(coat, body, positions).empty());
}

TEST(GroomContainerTest, UndoKeepsTheLatestTenAndLayersKeepTheirActiveIndex) {
  fur::GroomContainer groom;
  fur::UndoRecorder undo;
  // Eleven states with raise 0 to 10, one more than are kept. Entries keep their numbers when the
  // oldest goes, so index 0 finds nothing and index 1 restores raise 1.
  for (int i = 0; i < 11; ++i) {
    groom.getActiveLayer().strandsGroomOneToOne = {
        std::make_shared<const StrandGroom>(StrandGroom{.raise = float(i)})};
    undo.appendUndo(groom);
  }
  EXPECT_EQ(undo.entries(), 10);
  undo.undoIndex = 0;
  EXPECT_FALSE(undo.undoCallback(groom));  // the first was dropped
  undo.undoIndex = 1;
  EXPECT_TRUE(undo.undoCallback(groom));
  EXPECT_EQ(groom.getActiveLayer().strandsGroomOneToOne[0]->raise, 1);

  groom.addNewLayer();
  groom.addNewLayer();  // three layers, the last active
  groom.removeLayer(0);
  EXPECT_EQ(groom.activeLayerIndex, 1);
  // This removes the active layer, which is also the last, so the index steps back to stay within
  // the list.
  groom.removeLayer(1);
  EXPECT_EQ(groom.activeLayerIndex, 0);
  groom.addNewLayer();
  groom.activeLayerIndex = 0;
  groom.removeLayer(1);  // above the active one
  EXPECT_EQ(groom.activeLayerIndex, 0);
  // Even after the only layer is removed, getActiveLayer() must have one to give, as the lines
  // below write to it.
  groom.removeLayer(0);
  EXPECT_EQ(groom.activeLayerIndex, 0);
  groom.getActiveLayer().addClumpModifier();
  groom.getActiveLayer().strandsGroomOneToOne = {
      std::make_shared<const StrandGroom>(StrandGroom{.raise = 0.3f})};
  const std::string layer_id = groom.getActiveLayer().id,
                    level_id = groom.getActiveLayer().clumpModifiers[0].id;
  // Ids tell layers and clump levels apart, so the copy needs new ones, while the grooms are
  // immutable and the pointers can be shared.
  groom.duplicateLayer(0);  // copies take their source's values, and the source keeps its ids
  EXPECT_EQ(groom.activeLayerIndex, 1);
  EXPECT_EQ(groom.layers[0].id, layer_id);
  EXPECT_EQ(groom.layers[0].clumpModifiers[0].id, level_id);
  EXPECT_NE(groom.layers[1].id, layer_id);
  EXPECT_NE(groom.layers[1].clumpModifiers[0].id, level_id);
  EXPECT_EQ(groom.layers[1].strandsGroomOneToOne, groom.layers[0].strandsGroomOneToOne);  // shared
  fur::CardMeshProperties card;
  card.cardSubdivisionsY = 7;
  EXPECT_EQ(card.Copy().cardSubdivisionsY, 7);

  // Unequal sides and a coloured pixel in the last corner make swapped dimensions or a wrong pixel
  // order show up.
  Bitmap mask = Bitmap::Filled(3, 2, kBlack);
  mask.at(2, 1) = {255, 0, 0, 255};  // one corner grows fur
  groom.layers[0].maskTexture = mask;
  const std::string bytes = groom.Serialize();
  const auto back = fur::GroomContainer::Deserialize(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->layers[1].id, groom.layers[1].id);
  // Reading creates new grooms, so the values are compared and not the pointers.
  EXPECT_EQ(*back->layers[0].strandsGroomOneToOne[0], *groom.layers[0].strandsGroomOneToOne[0]);
  ASSERT_TRUE(back->layers[0].maskTexture);
  EXPECT_EQ(back->layers[0].maskTexture->width, 3);
  EXPECT_EQ(back->layers[0].maskTexture->pixels, mask.pixels);
  EXPECT_FALSE(back->layers[1].maskTexture);
  // Data cut short by three bytes must be refused as a whole, not read in part.
  EXPECT_FALSE(fur::GroomContainer::Deserialize(bytes.substr(0, bytes.size() - 3)));

  // A file written before the masks were kept reads, with no mask.
  const auto older = fur::GroomContainer::Deserialize(ReadFixture("grooms/unmasked.groom"));
  ASSERT_TRUE(older);
  ASSERT_EQ(older->layers.size(), 1u);
  EXPECT_FALSE(older->layers[0].maskTexture);
  EXPECT_EQ(older->layers[0].id, "layer");
  EXPECT_FLOAT_EQ(older->worldScale, 1.5f);
  ASSERT_EQ(older->layers[0].strandsGroomOneToOne.size(), 2u);
  EXPECT_EQ(older->layers[0].strandsGroomOneToOne[1]->isErased, 1);
  ASSERT_EQ(older->layers[0].clumpModifiers.size(), 1u);
  EXPECT_EQ(older->layers[0].clumpModifiers[0].strandsGroom[0]->clumpMask, 0.5f);

  // Widths grow past a knee: 0.2 comes out eight times as wide, while 0.05 is left as it is.
  EXPECT_FLOAT_EQ(fur::getInterpolatedWidth(0.2f), 1.6f);
  EXPECT_FLOAT_EQ(fur::getInterpolatedWidth(0.05f), 0.05f);
  // Clone() does not carry the erased mark over.
  EXPECT_EQ(StrandGroom{.isErased = 1}.Clone().isErased, 0);
}

}  // namespace
}  // namespace vornly::testing
