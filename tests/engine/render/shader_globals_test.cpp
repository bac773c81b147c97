/*
 * Checks settings that reach shaders from outside their materials: a level limit per shader,
 * global keywords, and the flare of the sun. The expected results are read from pixels, or for the
 * flare from the brightness of the whole picture.
 */
#include "engine/render/shader_globals.h"

#include <climits>

#include "drawing_test.h"
#include "engine/physics/collider.h"
#include "engine/render/flare_layer.h"

namespace vornly::testing {
namespace {

using ShaderGlobalsTest = DrawingTest;

TEST_F(ShaderGlobalsTest, AShaderIsDrawnAtTheHighestLevelWithinItsMostAndGlobalKeywordsReachIt) {
  AddSquare(kZero, {.unlit = true, .fragment_shader = "tests/levels"}, 4);
  struct Case {
    int most;
    Color shown;
  };
  // Both sides of each threshold: 500 still allows red and 499 does not, 300 still allows green
  // and 299 does not. Blue remains even at a limit of 1.
  for (const auto& [most, shown] : {Case{100000, kRed}, Case{500, kRed}, Case{499, kGreen}, Case{300, kGreen},
                                    Case{299, kBlue}, Case{1, kBlue}}) {
    ShaderGlobals::SetMaximumLod("tests/levels", most);
    Draw();
    EXPECT_THAT(At(kZero), Shows(shown)) << most;
  }
  EXPECT_EQ(ShaderGlobals::MaximumLod("render/surface"), INT_MAX) << "none set";

  ShaderGlobals::EnableKeyword("TEST_WHITE");
  Draw();
  EXPECT_THAT(At(kZero), Shows(kWhite));
  EXPECT_TRUE(ShaderGlobals::IsKeywordEnabled("TEST_WHITE"));
  ShaderGlobals::DisableKeyword("TEST_WHITE");
  ShaderGlobals::DisableKeyword("TEST_WHITE");  // twice does no harm
  Draw();
  EXPECT_THAT(At(kZero), Shows(kBlue));
  // The limit belongs to the shader's name and not to an object of this test, so it is put back to
  // the value that means none set.
  ShaderGlobals::SetMaximumLod("tests/levels", INT_MAX);
}

TEST_F(ShaderGlobalsTest, TheSunsFlareShowsOnlyWhileTheSunIsInViewAndUncovered) {
  auto& sun = Object::Create("Sun").SetRotation(LookRotation({0.1f, -0.1f, -1})).Add<Light>();
  sun.flare = 1;
  auto& layer = camera.object().Add<FlareLayer>();
  // The mean of r + g + b per pixel, from 0 to 765. Every call draws a new frame.
  const auto brightness = [&] {
    Draw();
    float sum = 0;
    for (const Bitmap::Pixel& pixel : picture.pixels) sum += pixel.r + pixel.g + pixel.b;
    return sum / picture.pixels.size();
  };
  // The flare gets half a second to settle after a change in what covers it; switching the layer
  // off, further down, must work without such a wait.
  RunSeconds(0.5f);
  const float shown = brightness();
  EXPECT_GT(shown, 3) << "a glare and its ghosts on the black";

  Object& wall = Object::Create("Wall").SetPosition({0, 0, 5});
  // The wall has a collider and no renderer, so it darkens the picture only by blocking the flare.
  wall.Add<BoxCollider>().SetSize({50, 50, 1});
  RunSeconds(0.5f);
  EXPECT_LT(brightness(), 0.2f) << "behind something solid";
  wall.DestroyNow();
  RunSeconds(0.5f);
  EXPECT_NEAR(brightness(), shown, 0.5f);

  layer.SetEnabled(false);
  EXPECT_LT(brightness(), 0.2f) << "at once when switched off";
  layer.SetEnabled(true);
  sun.object().SetRotation(LookRotation({0, -0.1f, 1}));
  RunSeconds(0.5f);
  EXPECT_LT(brightness(), 0.2f) << "the sun behind the camera";
}

}  // namespace
}  // namespace vornly::testing
