/*
 * Builds small interfaces, draws them and compares single pixels of the captured screen with
 * expected colours. Draw runs a frame and stores the picture in the fixture, and Shows reads that
 * stored picture, so a change to the scene is seen only after another Draw. Pixels count from the
 * bottom left, as element positions do.
 */
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/ui/draw/glyph_atlas.h"
#include "engine/ui/overlay.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace vornly::testing {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

class UiDrawingTest : public UiTest {
 protected:
  UiDrawingTest() : UiTest({.validate = true}) {}

  void Draw() {
    RunFrames(1, true);
    screen = Rendering::CaptureScreen();
  }
  // Compares all four channels as one distance, which leaves room for rounding in the capture.
  bool Shows(IVec2 pixel, Color color) const {
    return glm::distance(screen.at(pixel.x, pixel.y).ToColor().ToVec4(), color.ToVec4()) < 0.03f;
  }

  Bitmap screen;
};

TEST_F(UiDrawingTest, FillsShowTheRightQuarters) {
  using Fill = Image::Fill;
  // The box covers 50 to 150 both ways, so 75 and 125 are the middles of its quarters.
  Image& image = AddBox(root, "Box", AtPixel({100, 100}));
  const struct {
    Fill fill;
    float amount;
    std::string quarters;  // clockwise from the top right
  } cases[] = {{Fill::Rightward, 0.5f, "..##"},      {Fill::Leftward, 0.5f, "##.."},
               {Fill::Upward, 0.5f, ".##."},         {Fill::Downward, 0.5f, "#..#"},
               {Fill::Clockwise, 0.25f, "#..."},     {Fill::Clockwise, 0.75f, "###."},
               {Fill::Anticlockwise, 0.75f, ".###"}, {Fill::Clockwise, 0, "...."}};
  for (const auto& [fill, amount, quarters] : cases) {
    image.fill = fill;
    image.fill_amount = amount;
    Draw();
    std::string seen;
    // The points follow the order of the strings: a rightward half fills the two at x 75, which
    // come last and give "..##".
    for (IVec2 at : {IVec2{125, 125}, {125, 75}, {75, 75}, {75, 125}}) seen += Shows(at, kWhite) ? '#' : '.';
    EXPECT_EQ(seen, quarters);
  }
}

TEST_F(UiDrawingTest, BatchingKeepsTheOrderAndALargeBoxHasNoSeams) {
  AddBox(root, "Under", AtPixel({240, 400}, {40, 40}), kRed).corner_radius = 8;
  // Under reaches from x 220 to 260, so blue at 255 proves that it was not drawn together with
  // Over, which ends at 250.
  AddBox(root, "Between", AtPixel({240, 400}), kBlue);
  AddBox(root, "Over", AtPixel({240, 400}, {20, 20}), kRed).corner_radius = 4;
  // The odd size and broken centre put the edges between pixels, at about x 89.8 and 390.8 and y
  // 50.1 and 251.1. An overlap or gap between the pieces of the box would change the half white
  // along row 150.
  Image& veil = AddBox(root, "Veil", AtPixel({240.3f, 150.6f}, {301, 201}));
  veil.corner_radius = 30;
  veil.object().Add<AlphaGroup>().alpha = 0.5f;
  veil.element().clips = true;
  AddBox(veil.object(), "Clipped", At(Anchor::kTop, {}, 40), kRed);
  Draw();

  EXPECT_TRUE(Shows({240, 400}, kRed) && Shows({255, 400}, kBlue));
  for (int x = 92; x < 389; ++x) ASSERT_TRUE(Shows({x, 150}, kWhite.Scaled(0.5f))) << x;
  // The arc of this corner has its middle near (120, 80), about 37 away, which is more than the
  // radius of 30.
  EXPECT_TRUE(Shows({93, 54}, kBlack));
  // The group's alpha works on both images: white at half over black gives 0.5, and red at half
  // over that gives (0.75, 0.25, 0.25). The red box reaches up to about 271 but is cut at the
  // veil's top edge, 251.
  EXPECT_TRUE(Shows({240, 245}, {0.75f, 0.25f, 0.25f}) && Shows({240, 255}, kBlack));
}

TEST_F(UiDrawingTest, ASlicedSpriteKeepsItsBorder) {
  Bitmap picture = Bitmap::Filled(30, 30, kRed);
  for (int i = 0; i < 100; ++i) picture.at(10 + i % 10, 10 + i / 10) = Bitmap::Pixel::From(kBlue);
  AddBox(root, "Frame", AtPixel({150, 150}, {300, 300})).sprite =
      std::make_shared<Sprite>(Sprite{Texture::Create(picture, false), {0, 0, 30, 30}, {10, 10, 10, 10}});
  Draw();
  // The border stays 10 pixels wide. Plain stretching to ten times the size would make it 100
  // wide, and x 40 would be red.
  EXPECT_TRUE(Shows({5, 150}, kRed) && Shows({40, 150}, kBlue) && Shows({150, 295}, kRed));
}

TEST_F(UiDrawingTest, GlyphsOutliveAFullAtlasAndFadesRunOnRealTime) {
  Icon& icon = root.AddChild("Icon").Add<Icon>();
  icon.icon = "circle";
  for (float side = 700; side < 720; ++side) {
    icon.element().SetSize(Vec2(side));
    Draw();
    // The largest circle has a radius under 360, while (5, 700) is about 381 from the middle, so
    // it stays black.
    ASSERT_TRUE(Shows({240, 400}, kWhite) && Shows({5, 700}, kBlack)) << side;
  }
  icon.CrossFade(kBlue, 10 * kFrame);
  RunFrames(4);
  // Draw runs a frame too, so 5 of the 10 frames have passed and white is halfway to blue.
  Draw();
  EXPECT_TRUE(Shows({240, 400}, {0.5f, 0.5f, 1}));
}

TEST_F(UiDrawingTest, APanelShownLaterFindsItsGlyphsDrawn) {
  Object& panel = AddBox(root, "Panel", AtPixel({240, 400}, {300, 100})).object();
  Text& label = panel.AddChild("Label").Add<Text>();
  label.element().SetSize({300, 100});
  label.text = "Quokka 0123";
  label.font_size = 31;
  panel.SetActive(false);
  Draw();
  const int drawn = GlyphsDrawn();
  EXPECT_GT(drawn, 0) << "drawn as the scene is entered, though hidden";
  panel.SetActive(true);
  Draw();
  EXPECT_EQ(GlyphsDrawn(), drawn) << "showing it holds no frame up";
}

TEST_F(UiDrawingTest, AWorldCanvasIsUnderTheOverlayAndImmediateCallsAreOverAll) {
  class Tinter : public Component {
    void OnFrame() override { Overlay::DrawTexture(nullptr, kBlack.WithAlpha(0.5f)); }
  };
  Object::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>().clear = Camera::Clear::Color;
  Object& sign = Object::Create("Sign").SetLocalScale(0.02f);
  sign.Add<Canvas>([](Canvas& canvas) { canvas.mode = Canvas::Mode::World; });
  sign.Add<Image>().color = kRed;
  AddBox(root, "Box", Centered({20, 20}), kBlue);
  Tinter& tinter = root.Add<Tinter>();
  Draw();
  // The blue box covers the red sign at the middle, and the half black from Tinter lies over both.
  EXPECT_TRUE(Shows({240, 400}, kBlue.Scaled(0.5f)));

  tinter.SetEnabled(false);
  Draw();
  // With the tint gone, x 300 is past the box, which ends at 250, but still on the sign; x 320 is
  // past the sign.
  EXPECT_TRUE(Shows({240, 400}, kBlue) && Shows({300, 400}, kRed) && Shows({320, 400}, kBlack));
}

}  // namespace
}  // namespace vornly::testing
