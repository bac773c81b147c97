#include <gtest/gtest.h>

#include "fur/motion_vector_object.h"
#include "fur_test.h"

namespace vornly::testing {
namespace {

TEST_F(FurTest, SettingsTunedBeforeEnablingAreKept) {
  auto& fur = Grow(Coat(10), [](fur::FurRenderer& fur) {
    fur.furRendererSettings.verletSimulationSettings->enableMovement = false;
  });
  Step(fur, 1);
  EXPECT_FALSE(fur.furRendererSettings.verletSimulationSettings->enableMovement);
}

// Nothing draws motion vectors, but the object that would is kept: at the root, on the fur's own mesh and
// bounds, active with `motionVectors`, and gone with the renderer's resources.
TEST_F(FurTest, TheMotionVectorObjectSharesTheFurMeshAndFollowsItsSwitch) {
  auto& fur = Grow(Coat(10));
  Step(fur, 1);
  ASSERT_TRUE(fur.motionVectorObject());
  Ref<Object> object(fur.motionVectorObject()->object());
  ASSERT_TRUE(object);
  EXPECT_EQ(object->name, fur::MotionVectorObject::kName);
  EXPECT_EQ(object->parent(), nullptr);
  const auto* renderer = object->Get<fur::MotionVectorRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->vertices, fur.furMeshBuffer());
  EXPECT_EQ(renderer->indices, fur.furIndexBuffer());
  EXPECT_TRUE(renderer->material);
  EXPECT_EQ(renderer->bounds.center(), fur.bounds().center());
  EXPECT_TRUE(object->active_self());

  fur.motionVectors = false;
  Step(fur, 1);
  EXPECT_FALSE(object->active_self());

  fur.SetEnabled(false);
  EXPECT_FALSE(fur.motionVectorObject());
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace vornly::testing
