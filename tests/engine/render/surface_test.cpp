/*
 * Checks how surfaces blend, sort, take light and shadow, and fade into fog. Most tests place
 * known colours in front of each other and compare the pixel with the sum worked out by hand. The
 * shadow tests compare a shaded spot with a lit one in the same picture, so they do not depend on
 * the exact brightness.
 */
#include "drawing_test.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"

namespace vornly::testing {
namespace {

using SurfaceTest = DrawingTest;
using Blend = Material::Blend;

/// Green on the left and clear on the right.
Asset<Texture> HalfGreen() {
  Bitmap bitmap = Bitmap::Filled(8, 8, kGreen);
  // Walks the right half, four columns by eight rows: i = 13 is x = 5, y = 3. Only alpha is
  // cleared, so an opaque material still shows green there.
  for (int i = 0; i < 32; ++i) bitmap.at(4 + i % 4, i / 4).a = 0;
  return Texture::Create(bitmap, false);
}

TEST_F(SurfaceTest, EachLookMeetsWhatIsBehindIt) {
  struct Case {
    const char* name;
    Material material;
    Color tint, left, right;
  };
  const Color half = kWhite.WithAlpha(0.5f), olive{0.5f, 0.5f, 0}, yellow{1, 1, 0};
  // The samples at x = -1 and 1 fall on u = 0.25 and 0.75 of the front square, with red behind.
  // Half green over red gives olive, and green added to red gives yellow. The shift by 0.5 turns
  // 0.25 into 0.75, which is clear, and 0.75 into 1.25, which repeats as 0.25, green. "faded"
  // shows that a tint's alpha blends even a material left opaque.
  const Case cases[] = {
      {"opaque", {.texture = HalfGreen()}, kWhite, kGreen, kGreen},
      {"cut out", {.texture = HalfGreen(), .blend = Blend::Cutout}, kWhite, kGreen, kRed},
      {"shifted",
       {.texture = HalfGreen(), .uv_offset = {0.5f, 0}, .repeats = true, .blend = Blend::Cutout},
       kWhite,
       kRed,
       kGreen},
      {"transparent",
       {.color = half, .texture = HalfGreen(), .blend = Blend::Transparent},
       kWhite,
       olive,
       kRed},
      {"additive", {.texture = HalfGreen(), .blend = Blend::Additive}, kWhite, yellow, kRed},
      {"faded", {.color = kGreen}, half, olive, olive},
      {"glowing", {.color = kBlack, .emission = kBlue}, kWhite, kBlue, kBlue},
  };
  MeshRenderer& front = AddSquare(kZero, {}, 4);
  AddFlat({0, 0, 1}, kRed).object().SetLocalScale(8);
  for (Case test : cases) {
    test.material.unlit = true;
    front.material = Material::Create(test.material);
    front.tint = test.tint;
    Draw();
    EXPECT_THAT(At({-1, 0, 0}), Shows(test.left)) << test.name;
    EXPECT_THAT(At({1, 0, 0}), Shows(test.right)) << test.name;
  }
}

TEST_F(SurfaceTest, SpritesGoBySortingOrderAndThenByDistance) {
  const auto add = [](float z, Color color) -> SpriteRenderer& {
    auto& renderer = Object::Create("Sprite").SetPosition({0, 0, z}).Add<SpriteRenderer>();
    renderer.sprite = Sprite::Whole(Texture::Create(Bitmap::Filled(2, 2, color)));
    return renderer;
  };
  add(0, kRed);
  SpriteRenderer& far = add(1, kGreen);
  Draw();
  // With equal sorting orders the nearer sprite is on top; below, a higher order beats distance.
  EXPECT_THAT(At(kZero), Shows(kRed));
  far.sorting_order = 1;
  Draw();
  EXPECT_THAT(At(kZero), Shows(kGreen));
}

TEST_F(SurfaceTest, TheSunCastsShadowsAndLampsLightWhatIsNear) {
  MeshRenderer& wall = AddSquare(kZero, {.color = {0.6f, 0.6f, 0.6f}}, 12);
  MeshRenderer& caster = AddSquare({0, 2, -2}, {}, 1.5f);
  Light& sun = Object::Create("Sun").SetRotation(Euler(45, 0, 0)).Add<Light>();
  const auto shade = [&] {
    Draw();
    // The sun shines down at 45 degrees, so the caster, 2 in front of the wall and 2 up, throws
    // its shadow on the origin, while x = 2 stays lit.
    return At({2, 0, 0}).g - At(kZero).g;
  };
  EXPECT_GT(shade(), 0.1f);
  for (bool* flag : {&caster.casts_shadows, &wall.receives_shadows, &camera.shadows}) {
    *flag = false;
    EXPECT_NEAR(shade(), 0, 0.01f);
    *flag = true;
  }
  // Without repeats, an offset of 1 moves the whole square past the texture's right edge, which is
  // clear, so a cutout has nothing left to cast.
  caster.material = Material::Create({.texture = HalfGreen(), .uv_offset = {1, 0}, .blend = Blend::Cutout});
  EXPECT_NEAR(shade(), 0, 0.01f);
  sun.pattern = Texture::Create(Bitmap::Filled(2, 2, kBlack));
  // Read before the next Draw, so this is still the picture without the pattern.
  const float sunny = At(kZero).g;
  Draw();
  EXPECT_LT(At(kZero).g, sunny - 0.1f);

  sun.SetEnabled(false);
  Light& lamp = Object::Create("Lamp").SetPosition({2, 0, -0.5f}).Add<Light>();
  lamp.type = Light::Type::Point;
  // The lamp is 0.5 from the lit spot but about 2.06 from the origin, just out of its range.
  lamp.range = 2;
  EXPECT_GT(shade(), 0.2f);
}

TEST_F(SurfaceTest, AShadowFollowsItsCasterWhetherItMovesOrStandsStill) {
  AddSquare(kZero, {.color = {0.6f, 0.6f, 0.6f}}, 12);
  MeshRenderer& caster = AddSquare({0, 2, -2}, {}, 1.5f);
  Object::Create("Sun").SetRotation(Euler(45, 0, 0)).Add<Light>();
  // The spot 3 units higher serves as the lit one to compare with.
  const auto shaded = [&](Vec3 place) { return At(place + Vec3{0, 3, 0}).g - At(place).g > 0.1f; };
  RunFrames(3, true);
  Draw();
  EXPECT_TRUE(shaded(kZero));

  // Moving, then still: the map of what stands still must be drawn again.
  for (const float x : {-1.5f, -2.5f, -3.f}) {
    caster.object().SetPosition({x, 2, -2});
    Draw();
    EXPECT_TRUE(shaded({x, 0, 0})) << x;
  }
  RunFrames(3, true);
  Draw();
  EXPECT_TRUE(shaded({-3, 0, 0}));
  // The shadow, 1.5 wide, now ends at x = -2.25, so darkness at the origin would be left over from
  // the old place.
  EXPECT_FALSE(shaded(kZero));
}

TEST_F(SurfaceTest, FogHidesWhatIsFarUntilTheNextScene) {
  AddFlat({-2, 0, 0}, kRed);
  AddFlat({5, 0, 30}, kRed).object().SetLocalScale(4);
  // The near square, about 10 units away, lies before the fog's start at 15; the far one, about 40
  // away, is deep inside it.
  Environment::Current() = {.fog_color = kBlue, .fog_density = 0.5f, .fog_start = 15};
  Draw();
  EXPECT_THAT(At({-2, 0, 0}), Shows(kRed));
  EXPECT_THAT(At({5, 0, 30}), Shows(kBlue));

  Scenes::Register({"Empty", [] {}});
  Scenes::Load("Empty");
  RunFrames();
  EXPECT_EQ(Environment::Current().fog_density, 0);
  Draw();
  // The fixture's camera went with the old scene, so the pixel is read directly and not through
  // At.
  EXPECT_THAT(picture.at(60, 100).ToColor(), Shows(kBlack));
}

}  // namespace
}  // namespace vornly::testing
