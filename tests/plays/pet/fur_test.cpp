#include "app/walk/character_move_controller.h"
#include "drive/targets.h"
#include "engine/scene/find.h"
#include "fur/colliders.h"
#include "fur/fur_renderer.h"
#include "plays/play_test.h"
#include "support/heap.h"

namespace vornly::testing {
namespace {

class PetFurTest : public PlayTest {
 protected:
  PetFurTest() {
    options.draw = true;
    options.game.engine.validate = true;
  }
};

TEST_F(PetFurTest, TheFoxWearsItsCoatThroughASwipe) {
  Launch("MainScene");
  Wait(1);
  EXPECT_TRUE(IsActive("Fur"));
  EXPECT_GE(fur::FurRenderer::StrandsInLatestFrame(), 5000);
  Play("drag 0.3 0.55 0.7 0.5 0.3\nwait 0.5\n");
  EXPECT_GE(fur::FurRenderer::StrandsInLatestFrame(), 5000);
}

struct Contacts {
  int nodes = 0, inside = 0, resting = 0;
};

/// How the coat's nodes, roots left out, lie to these colliders: inside them, or resting on them.
Contacts ContactsOf(const fur::FurRenderer& coat, const std::vector<Ref<SphereCollider>>& spheres,
                    const std::vector<Ref<CapsuleCollider>>& capsules) {
  const auto colliders = fur::ColliderRecords(spheres, capsules);
  const float margin = coat.furRendererSettings.verletSimulationSettings->colliderSkinWidth;
  Contacts contacts;
  const auto vertices = coat.furMeshBuffer().Read<fur::FurMeshVertex>();
  for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
    if (vertices[i].uv2.y == 0) continue;  // a root, on the skin
    const Vec3 node = (vertices[i].position + vertices[i + 1].position) / 2.f;
    ++contacts.nodes;
    for (const fur::ColliderStruct& shape : colliders.value()) {
      Vec3 nearest = shape.position;
      if (shape.position2 != fur::kSphereMark) {
        const Vec3 axis = shape.position2 - shape.position;
        nearest += axis * std::clamp(Dot(node - shape.position, axis) / Dot(axis, axis), 0.f, 1.f);
      }
      const float clearance = Distance(node, nearest) - shape.radius - margin;
      contacts.inside += clearance < -2e-3f;
      contacts.resting += clearance > -2e-3f && clearance < 2e-3f;
    }
  }
  return contacts;
}

// The pet's head, body and limbs carry shapes that its coat stays out of: through a swipe's spin no strand
// dips into them and some rest against them, where without them they would sink in.
TEST_F(PetFurTest, TheCoatMeetsTheBodysCollidersThroughASwipe) {
  Launch("MainScene");
  const std::string swipe = "wait 1\ndrag 0.3 0.55 0.7 0.5 0.3\nwait 0.4\n";
  Play(swipe);
  auto& coat =
      *FindInScene<app::CharacterMoveController>(Search::All)->object().GetInChildren<fur::FurRenderer>();
  const auto spheres = coat.sphereColliders;
  const auto capsules = coat.capsuleColliders;
  EXPECT_GE(spheres.size(), 4u);
  EXPECT_GE(capsules.size(), 6u);
  const Contacts met = ContactsOf(coat, spheres, capsules);
  EXPECT_GT(met.nodes, 5000);
  EXPECT_EQ(met.inside, 0);
  EXPECT_GT(met.resting, 30);

  coat.sphereColliders.clear();
  coat.capsuleColliders.clear();
  Play(swipe);
  EXPECT_GT(ContactsOf(coat, spheres, capsules).inside, 10) << "the colliders were in the strands' way";
}

// Every frame culls and moves the coat anew; a driver that compiled a kernel again each time grew by
// megabytes a second here.
TEST_F(PetFurTest, FrameAfterFrameTheCoatTakesNoMoreMemory) {
  Launch("MainScene");
  Wait(2);
  const size_t warm = HeapBytes();
  Wait(4);
  EXPECT_LT(static_cast<double>(HeapBytes()) - static_cast<double>(warm), 8 << 20);
}

TEST_F(PetFurTest, TheFamilyWearTheirCoats) {
  Launch("MainScene");
  Wait(1);
  Play("tap Family\nwait 1\ntap Next\nwait 1\n");
  EXPECT_TRUE(IsActive("Bear/Fur"));
  EXPECT_GT(fur::FurRenderer::StrandsInLatestFrame(), 1000);
}

std::string LodOf(const Object& animal) {
  const auto* coat = animal.GetInChildren<fur::FurRenderer>();
  return coat ? coat->activeLodName : "no coat";
}

/// Of the one active object of that name.
std::string LodOf(std::string_view animal) {
  const std::vector<Object*> found = drive::FindActive(animal);
  return found.size() == 1 ? LodOf(*found[0]) : fmt::format("{} of {}", found.size(), animal);
}

// The friends met on the path and the little ones roaming the meadow wear their coats too, thinner than the
// pet's at the same distance, and none far off.
TEST_F(PetFurTest, InWalkModeTheOthersWearCoatsThatThinSooner) {
  Launch("MainScene");
  Play("wait 1\ntap Walk\nwait 2\n");
  Object& pet = FindInScene<app::CharacterMoveController>(Search::All)->object();
  const std::vector<Object*> bears = drive::FindActive("Bear_2");
  ASSERT_EQ(bears.size(), 1u);
  const Object& bear = *bears[0];
  const Vec3 toward = Normalized(Flattened(bear.position() - pet.position()));
  pet.SetPosition(bear.position() - toward * 2.5f + kUp * 0.2f).SetRotation(LookRotation(toward));
  Wait(1.5f);
  EXPECT_EQ(LodOf(pet), "LOD 2") << "the walking camera stands farther off than the talking one";
  EXPECT_THAT(LodOf(bear), ::testing::StartsWith("LOD"));
  EXPECT_GT(LodOf(bear), LodOf(pet)) << "a coat beside the pet's is a thinner step of it";
  for (const char* wanderer : {"Rabbit", "Sheep", "Deer"}) {
    EXPECT_THAT(LodOf(wanderer), ::testing::AnyOf(::testing::StartsWith("LOD"), "Culled")) << wanderer;
  }
}

TEST_F(PetFurTest, BelowShaderLevel45ThePlainModelShows) {
  options.game.engine.shader_level = 40;
  Launch("MainScene");
  Wait(1);
  EXPECT_FALSE(IsActive("Fur"));
  EXPECT_TRUE(IsActive("Body"));
  EXPECT_EQ(fur::FurRenderer::StrandsInLatestFrame(), 0);
}

}  // namespace
}  // namespace vornly::testing
