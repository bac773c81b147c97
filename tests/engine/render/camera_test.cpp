/*
 * Draws small scenes through cameras and compares pixels or triangle counts with what should be
 * seen. The tests set up the fixture's camera, call Draw, then ask At for the colour at a place in
 * the world. At converts with the camera's WorldToScreen, so the first test, which checks that
 * conversion against the picture, underpins the others.
 */
#include "drawing_test.h"

namespace vornly::testing {
namespace {

using CameraTest = DrawingTest;

TEST_F(CameraTest, ConversionsAgreeWithThePicture) {
  const Vec3 place{1.5f, 2, 1};
  camera.object().Rotate({-4, 5, 10});
  AddFlat(place, kRed);
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    Draw();
    EXPECT_THAT(At(place), Shows(kRed));
    EXPECT_THAT(At(-place), Shows(kBlack));
    // The picture is 120 by 200, so its middle is (60, 100) and this place must land beyond it on
    // both axes. pixel.z carries the depth that ScreenToWorld needs to find the same point again.
    const Vec3 pixel = camera.WorldToScreen(place);
    EXPECT_GT(pixel.x, 60);
    EXPECT_GT(pixel.y, 100);
    EXPECT_THAT(camera.ScreenToWorld(pixel), IsNear(place));
    const Ray ray = camera.ScreenToRay(pixel);
    EXPECT_THAT(ray.At(Distance(ray.origin, place)), IsNear(place));
  }
}

TEST_F(CameraTest, EdgesAreSmoothedAsTheSceneAsksAndInsidesKeepTheirColour) {
  AddFlat(kZero, kRed).object().SetLocalScale(5).SetRotation(Euler(0, 0, 20));
  using Edges = Environment::Edges;
  for (const Edges edges : {Edges::Plain, Edges::Filtered, Edges::Multisampled}) {
    Environment::Current().edges = edges;
    Draw();
    int soft = 0;
    // Pure red has r at 255 and black at 0, so 41 to 214 marks an edge pixel blended from both.
    // The 20 degree turn makes the edges cut across pixels.
    for (const Bitmap::Pixel& pixel : picture.pixels) soft += pixel.r > 40 && pixel.r < 215;
    EXPECT_EQ(soft > 20, edges != Edges::Plain) << soft;
    EXPECT_THAT(At(kZero), Shows(kRed));
    EXPECT_THAT(At({-4, 0, 0}), Shows(kBlack));
  }
}

TEST_F(CameraTest, LaterCamerasDrawTheirLayersOverEarlierOnes) {
  AddFlat(kZero, kRed).object().SetLocalScale(4);
  AddFlat({0, 0, 5}, kGreen).object().SetLayer(9);
  Camera& under = Object::Create("Under").SetPosition({0, 0, -10}).Add<Camera>();
  under.depth = -1;
  under.culling_mask = ~MaskOf(9);
  camera.culling_mask = MaskOf(9);
  // Keeping the colours lets the red of the earlier camera show through, while fresh depth lets
  // green win although it lies 5 units behind red.
  camera.clear = Camera::Clear::Depth;
  Draw();
  EXPECT_THAT(At(kZero), Shows(kGreen));
  EXPECT_THAT(At({1.5f, 0, 0}), Shows(kRed));
  EXPECT_THAT(At({0, -4, 0}), Shows(Environment::Current().fog_color));
}

TEST_F(CameraTest, ACroppedViewSpreadsItsPartOverThePictureAndDropsTheRest) {
  // Red where the left half of the view is centred, green at the middle of the whole view.
  const Vec3 quarter = camera.ViewportToWorld({0.25f, 0.5f, 10});
  AddFlat(quarter, kRed).object().SetLocalScale(0.3f);
  AddFlat(kZero, kGreen).object().SetLocalScale(0.3f);
  // The left half is stretched over the full width: 0.25 lands at 0.25 / 0.5 = 0.5, the middle,
  // and 0.5 at the right edge. With 0.4 below, 0.5 falls outside and its two triangles go.
  camera.crop = {0, 0, 0.5f, 1};
  Draw();
  const Bitmap::Pixel middle = picture.at(picture.width / 2, picture.height / 2);
  EXPECT_THAT(middle.ToColor(), Shows(kRed));
  EXPECT_THAT(picture.at(picture.width - 1, picture.height / 2).ToColor(), Shows(kGreen))
      << "at the crop's edge";
  EXPECT_EQ(Rendering::TriangleCount(), 4) << "both still in the cropped view";
  camera.crop = {0, 0, 0.4f, 1};
  Draw();
  EXPECT_EQ(Rendering::TriangleCount(), 2) << "the middle is culled";
}

TEST_F(CameraTest, AMirroredViewShowsFrontFacesAndClipsAtItsPlane) {
  camera.object().SetPosition({0, 1, -10});
  AddFlat({-2, 2, 0}, kRed);
  AddFlat({2, -2, 0}, kGreen);
  Camera& mirror = Object::Create("Mirror").Add<Camera>();
  mirror.SetEnabled(false);
  mirror.clear = Camera::Clear::Color;
  mirror.target = Texture::CreateTarget({120, 200});
  // Scaling y by -1 mirrors the world at y = 0, so red at y = 2 appears at -2. Green at -2 would
  // appear at 2, but lies below the clip plane.
  mirror.view_override = camera.view() * Compose(kZero, kNoRotation, {1, -1, 1});
  mirror.clip_plane = Plane::Through(kZero, kUp);
  Rendering::CameraRendering.Add(&mirror, [&](Camera& drawing) {
    if (&drawing == &camera) mirror.Render();
  });
  Draw();
  EXPECT_THAT(At({2, -2, 0}), Shows(kGreen));
  // At still converts with the main camera, which fits because the target is 120 by 200 as well.
  picture = mirror.target->Read();
  EXPECT_THAT(At({-2, -2, 0}), Shows(kRed));
  EXPECT_THAT(At({2, 2, 0}), Shows(kBlack));
}

TEST_F(CameraTest, AnEffectRedrawsThePictureAndACaptureNeedsNoDrawnFrame) {
  AddFlat({0, 2, 0}, kRed);
  camera.effect = Material::Create({.fragment_shader = "tests/negative"});
  Draw();
  EXPECT_THAT(At({0, 2, 0}), Shows(Color{0, 1, 1}));
  EXPECT_THAT(At({0, -2, 0}), Shows(kWhite));

  RunFrames();
  const Bitmap photo = camera.Capture({30, 50});
  EXPECT_EQ(photo.width, 30);
  EXPECT_THAT(photo.at(15, 33).ToColor(), Shows(Color{0, 1, 1}));
  EXPECT_EQ(camera.pixel_size(), IVec2(120, 200));
}

}  // namespace
}  // namespace vornly::testing
