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

// Without a camera both the renderer and its step of detail say so each frame, nothing is built, and a coat
// culled by distance is culled no more; with a camera again it is built at once.
TEST_F(FurTest, WithoutACameraNothingIsBuiltAndBothLinesAreLogged) {
  Camera::Main()->object().SetPosition({0, 0, 1001});
  auto& fur = Grow(Coat(10));
  Step(fur, 2);
  ASSERT_EQ(fur.activeLodName, "Culled");

  Camera::Main()->object().DestroyNow();
  Step(fur, 2);
  const int frames = log.TakeErrors("No camera for the fur");
  EXPECT_GE(frames, 2);
  EXPECT_EQ(log.TakeErrors("Fur LOD will not work unless you assign the lodCamera."), frames);
  EXPECT_EQ(fur.activeLodCameraName, "");
  EXPECT_EQ(fur.activeLodName, "");
  EXPECT_EQ(fur.drawnStrands(), 0);

  Object::Create("Eye").SetPosition({0, 0, 3}).LookAt(kZero).Add<Camera>();
  Step(fur, 2);
  EXPECT_EQ(fur.activeLodCameraName, "Eye");
  EXPECT_EQ(fur.activeLodName, "LOD 1");
  EXPECT_EQ(fur.drawnStrands(), 10);
}

// A body whose renderer is switched off grows no coat, though its step of detail is still chosen.
TEST_F(FurTest, ABodyThatIsNotDrawnGrowsNoCoat) {
  auto& fur = Grow(Coat(10));
  skin_->SetEnabled(false);
  Step(fur, 2);
  EXPECT_EQ(fur.drawnStrands(), 0);
  EXPECT_EQ(fur.activeLodName, "LOD 1");

  skin_->SetEnabled(true);
  Step(fur, 2);
  EXPECT_EQ(fur.drawnStrands(), 10);
}

}  // namespace
}  // namespace vornly::testing
