/*
 * Grows small coats on a skinned body, steps the simulation and reads the strands back to see
 * where they went. Rows gives one flat list of positions, kPoints for each strand with the root
 * first, in the order of the layer's strands. The tests compare these with the skin, with rows
 * read earlier, with colliders or with a clump guide. Forces and colliders are set in the callback
 * given to Grow, while strands and clump levels are set on the coat before it is handed over.
 */
#include "fur_test.h"

namespace vornly::testing {
namespace {

// Four rows have five edges, so strand 3 takes entries 15 to 19: its root is at 3 * 5 and its tip
// at 3 * 5 + 4.
constexpr int kPoints = 5;  // of a card of four rows

float StrandLength(const std::vector<Vec3>& rows, int strand) {
  float length = 0;
  // Starts at 1 because each step looks back one point; from 0 it would measure to the tip of the
  // strand before.
  for (int i = 1; i < kPoints; ++i)
    length += Distance(rows[strand * kPoints + i], rows[strand * kPoints + i - 1]);
  return length;
}

// With neither gravity nor stiffness, nothing here drags a strand down or back into a collider
// that has pushed it out.
fur::VerletSimulationSettings Still() { return {.gravity = kZero, .stiffnessRoot = 0, .stiffnessTip = 0}; }

TEST_F(FurTest, RootsStayOnTheSkinInAPose) {
  auto& fur = Grow(Coat(20));
  bone->SetPosition({0.3f, -0.2f, 0.1f}).SetRotation(Euler(20, 35, 10));
  Step(fur, 12);

  // Taken after the steps, so the skin is in the same pose as the strands read below.
  const std::vector<Vec3> skinned = skin_->ComputePositions();
  const fur::FurContainer& coat = *fur.furContainer;
  const std::vector<Vec3> rows = Rows(fur);
  for (size_t s = 0; s < coat.layerStrandsList[0].layerHairStrands.size(); ++s) {
    const fur::HairStrand& strand = coat.layerStrandsList[0].layerHairStrands[s];
    // Weighs the three skinned corners by hand, which gives the place on the posed skin that the
    // root must hold to.
    const Vec3 root = skinned[static_cast<int>(strand.triangles.x)] * strand.barycentricCoordinates.x +
                      skinned[static_cast<int>(strand.triangles.y)] * strand.barycentricCoordinates.y +
                      skinned[static_cast<int>(strand.triangles.z)] * strand.barycentricCoordinates.z;
    EXPECT_NEAR(Distance(rows[s * kPoints], root), 0, 1e-4f) << "strand " << s;
  }
}

TEST_F(FurTest, StrandsSagUnderGravityKeepTheirLengthAndComeToRest) {
  auto& fur = Grow(Coat(10), [](fur::FurRenderer& fur) {
    fur.furRendererSettings.verletSimulationSettings =
        fur::VerletSimulationSettings{.gravity = {0, -3, 0}, .stiffnessRoot = 8, .stiffnessTip = 2};
  });
  Step(fur, fur::VerletSimulation::kInitialFrames);
  // The shape to compare with is read only after the first kInitialFrames steps, so the sag that
  // is measured is what comes after them.
  const std::vector<Vec3> rest = Rows(fur);
  Step(fur, 150);
  const std::vector<Vec3> sagged = Rows(fur);
  // A single step more: if a tip moves by over 0.0001 in it, the strands have not settled after
  // 150.
  Step(fur, 1);
  const std::vector<Vec3> later = Rows(fur);

  for (int s = 0; s < 10; ++s) {
    const int tip = s * kPoints + kPoints - 1;
    EXPECT_LT(sagged[tip].y, rest[tip].y - 0.02f) << "strand " << s;
    // A strand may bend but not stretch, so its four segments must add up to nearly the same
    // length as before.
    EXPECT_NEAR(StrandLength(sagged, s), StrandLength(rest, s), 0.005f);
    EXPECT_NEAR(Distance(sagged[tip], later[tip]), 0, 1e-4f);  // at rest
    EXPECT_FALSE(glm::any(glm::isnan(sagged[tip])));
  }
}

TEST_F(FurTest, StrandsLeanWithTheWindByTheirWeight) {
  fur::FurContainer coat = Coat(10);
  // Odd strands get a weight of 1 and even ones 0, so half of the coat serves as a measure of what
  // happens without wind.
  for (int s = 0; s < 10; ++s) coat.layerStrandsList[0].layerHairStrands[s].windContribution = s % 2;
  auto& fur = Grow(std::move(coat), [](fur::FurRenderer& fur) {
    // Gravity is off so that a tip which moves has been moved by the wind.
    fur.furRendererSettings.verletSimulationSettings =
        fur::VerletSimulationSettings{.gravity = kZero, .stiffnessTip = 2};
    fur.furRendererSettings.windProperties.windStrength = 0.3f;
    fur.furRendererSettings.windProperties.windDirectionDegree = 90;  // toward +x
  });
  Step(fur, fur::VerletSimulation::kInitialFrames);
  const std::vector<Vec3> rest = Rows(fur);
  Step(fur, 60);
  const std::vector<Vec3> blown = Rows(fur);
  for (int s = 0; s < 10; ++s) {
    const int tip = s * kPoints + kPoints - 1;
    if (s % 2) {
      EXPECT_GT(blown[tip].x, rest[tip].x + 0.01f) << "strand " << s;
      // The wind blows level, so a tip that leans along x should keep its height.
      EXPECT_NEAR(blown[tip].y, rest[tip].y, 0.01f);
    } else {
      EXPECT_NEAR(Distance(blown[tip], rest[tip]), 0, 1e-4f) << "strand " << s << ", which the wind misses";
    }
  }
}

TEST_F(FurTest, StrandsEndUpOutsideSpheresAndCapsules) {
  Object& ball = Object::Create("Ball", nullptr).SetPosition({0, 0, 0.2f});
  auto& sphere =
      ball.Add<SphereCollider>([](SphereCollider& collider) { collider.SetRadius(0.12f).SetTrigger(true); });
  Object& rod = Object::Create("Rod").SetPosition({0.25f, 0, 0.15f});
  auto& capsule = rod.Add<CapsuleCollider>(
      [](CapsuleCollider& collider) { collider.SetRadius(0.06f).SetHeight(0.8f).SetTrigger(true); });
  auto& fur = Grow(Coat(100), [&](fur::FurRenderer& fur) {
    fur.furRendererSettings.verletSimulationSettings = Still();
    fur.sphereColliders = {sphere};
    fur.capsuleColliders = {capsule};
  });
  Step(fur, fur::VerletSimulation::kInitialFrames + 20);

  const std::vector<Vec3> rows = Rows(fur);
  // The two positions are the centres of the capsule's round ends, and the surface lies one radius
  // away from the line between them.
  const fur::ColliderStruct rod_ends = fur::toWorldSpaceCapsule(capsule);
  int pushed = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i % kPoints == 0) continue;  // roots hold to the skin
    EXPECT_GE(Distance(rows[i], ball.position()), 0.12f) << "node " << i;
    const Vec3 axis = rod_ends.position2 - rod_ends.position;
    // Finds how far along the rod the nearest point lies, 0 at one end and 1 at the other. The
    // clamp matters past the ends: at 1.3 the distance is taken to the end's centre, not to a
    // point beyond the rod.
    const float t = std::clamp(Dot(rows[i] - rod_ends.position, axis) / Dot(axis, axis), 0.f, 1.f);
    EXPECT_GE(Distance(rows[i], rod_ends.position + axis * t), 0.06f) << "node " << i;
    // Counts nodes less than 0.02 from the ball's surface. Without it the test would pass if no
    // strand ever came near the ball.
    pushed += Distance(rows[i], ball.position()) < 0.14f;
  }
  EXPECT_GT(pushed, 5);  // the ball did stand in their way
}

TEST_F(FurTest, CapsulesBecomeWorldSegments) {
  Object& rod = Object::Create("Rod").SetLocalScale({2, 3, 1});
  auto& capsule =
      rod.Add<CapsuleCollider>([](CapsuleCollider& c) { c.SetRadius(0.1f).SetHeight(1).SetTrigger(true); });
  fur::ColliderStruct ends = fur::toWorldSpaceCapsule(capsule);
  // The radius follows the larger of the x and z scales, 0.1 * 2, and the height follows y: half
  // of 1 * 3 is 1.5, less the radius gives an end centre at 1.3.
  EXPECT_FLOAT_EQ(ends.radius, 0.2f);
  EXPECT_NEAR(ends.position.y, 1.5f - 0.2f, 1e-5f);
  // Half the height is 0.5, less than the radius, so 0.5 - 0.6 would put the ends past each other;
  // they must meet in the middle instead.
  capsule.SetRadius(0.6f).SetHeight(1);
  rod.SetLocalScale(kOne);
  ends = fur::toWorldSpaceCapsule(capsule);
  EXPECT_EQ(ends.position, ends.position2);  // too short for its radius: a sphere
}

TEST_F(FurTest, ACardOfTwoColumnsStandsStillWithALoggedLine) {
  fur::FurContainer coat = Coat(4);
  coat.layerStrandsList[0].cardMeshProperties.cardSubdivisionsX = 2;
  auto& fur = Grow(std::move(coat));
  Step(fur, 3);
  // Three steps, but one line: the message must not come back with every frame.
  EXPECT_EQ(log.Count("only cards of one column move"), 1);
  for (const fur::FurMeshVertex& vertex : fur.furMeshBuffer().Read<fur::FurMeshVertex>()) {
    EXPECT_FALSE(glm::any(glm::isnan(vertex.position)));
  }
}

TEST_F(FurTest, StrandsGatherTowardTheirClumpGuideAtTheTips) {
  fur::FurContainer coat = Coat(30);
  fur::ClumpModifierLayer& level = coat.layerStrandsList[0].clumpsModifiers.emplace_back();
  // The guide is a copy of strand 14 and shares its root. The bend set next goes to the copy
  // alone, so strand 14 gets to the guide's shape only by being drawn to it like the others.
  level.clumps = {coat.layerStrandsList[0].layerHairStrands[14]};
  level.clumps[0].bend = {0, 0, 1, 1};
  level.attractionCurve = Curve::Constant(1);
  // An index into clumps of the level, whose only guide is 0.
  for (fur::HairStrand& strand : coat.layerStrandsList[0].layerHairStrands) strand.clumpIndices = 0;
  coat.layerStrandsList[0].layerHairStrands[3].clumpMask = 0;  // this one stays apart
  auto& fur = Grow(std::move(coat), [](fur::FurRenderer& fur) {
    // Switches movement off, so the clumps alone shape the strands.
    fur.furRendererSettings.verletSimulationSettings->enableMovement = false;
  });
  Step(fur, 2);

  const std::vector<Vec3> rows = Rows(fur);
  const Vec3 guide_tip = rows[14 * kPoints + kPoints - 1];
  for (int s : {0, 9, 29}) {
    const float roots_apart = Distance(rows[s * kPoints], rows[14 * kPoints]);
    // Roots 0.5 apart must have tips less than 0.1 apart. The limit goes by each strand's own
    // distance, as far strands have farther to come.
    EXPECT_LT(Distance(rows[s * kPoints + kPoints - 1], guide_tip), roots_apart * 0.2f) << "strand " << s;
  }
  // With a mask of 0 the strand is not drawn in, so its tip stays as far from the guide's as their
  // roots are.
  EXPECT_NEAR(Distance(rows[3 * kPoints + kPoints - 1], guide_tip),
              Distance(rows[3 * kPoints], rows[14 * kPoints]), 0.01f);
}

TEST_F(FurTest, AFinerClumpLevelGathersTowardItsParentsGuides) {
  fur::FurContainer coat = Coat(30);
  std::vector<fur::HairStrand>& strands = coat.layerStrandsList[0].layerHairStrands;
  fur::ClumpModifierLayer& parent = coat.layerStrandsList[0].clumpsModifiers.emplace_back();
  parent.clumps = {strands[14]};
  parent.clumps[0].bend = {0, 0, 1, 1};
  parent.attractionCurve = Curve::Constant(1);
  // Adding a level may move the others in memory, so parent must not be used from here on.
  fur::ClumpModifierLayer& child = coat.layerStrandsList[0].clumpsModifiers.emplace_back();
  child.clumps = {strands[0], strands[29]};  // straight, each far from the parent guide
  // For a guide the index points into the level above, so both finer guides follow the one coarse
  // guide.
  for (fur::HairStrand& guide : child.clumps) guide.clumpIndices = 0, guide.clumpMask = 1;
  child.attractionCurve = Curve::Constant(1);
  // The strands' own indices point into the finest level: strand 20 follows guide 1, the copy of
  // strand 29, which in turn follows the parent.
  for (int i = 0; i < 30; ++i) strands[i].clumpIndices = i < 15 ? 0 : 1;
  auto& fur = Grow(std::move(coat), [](fur::FurRenderer& fur) {
    fur.furRendererSettings.verletSimulationSettings->enableMovement = false;
  });
  Step(fur, 2);

  // The strands follow the finer guides, and those follow the coarse one, so every tip meets its tip.
  const std::vector<Vec3> rows = Rows(fur);
  const Vec3 parent_tip = rows[14 * kPoints + kPoints - 1];
  // Two strands from each half, so both finer guides are put to the test.
  for (int s : {0, 9, 20, 29}) {
    const float roots_apart = Distance(rows[s * kPoints], rows[14 * kPoints]);
    EXPECT_LT(Distance(rows[s * kPoints + kPoints - 1], parent_tip), roots_apart * 0.2f) << "strand " << s;
  }
}

}  // namespace
}  // namespace vornly::testing
