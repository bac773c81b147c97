/*
 * Places elements by anchors, by world position and under cameras, then checks where they stand
 * and which object a screen point hits. Text is laid out directly, without a canvas. Frames are
 * run after a resize or a change of canvas mode, before positions or hits are read.
 */
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "support/matchers.h"
#include "ui_fixture.h"

namespace vornly::testing {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ElementsKeepToTheirAnchorsOnEveryScreen) {
  Object& band = AddBox(root, "Band", Across(Anchor::kTop, -50, 100, 10)).object();
  // The corner's middle is 25 units from the right of the screen and 85 from the top. At 480 x 800
  // that is (455, 715); at 1200 x 1600 a unit is 2 pixels, which gives (1150, 1430).
  Object& corner = AddBox(band, "Corner", Inside(Anchor::kBottomRight, {5, 5}, {20, 20})).object();
  const struct {
    IVec2 screen;
    Vec3 position;
  } cases[] = {{{480, 800}, {455, 715, 0}},
               {{960, 2000}, {910, 1830, 0}},
               {{1200, 1600}, {1150, 1430, 0}},
               {{800, 480}, {775, 395, 0}}};
  for (const auto& [screen, position] : cases) {
    Screen::Resize(screen);
    RunFrames();
    EXPECT_THAT(corner.position(), IsNear(position));
  }
}

TEST_F(LayoutTest, MovingTheObjectMovesTheElementForGood) {
  Element& box = AddBox(root, "Box", At(Anchor::kTopRight, {}, 40)).element();
  box.object().SetPosition({400, 700, 0});
  // Measured from the top right corner at (480, 800). The offset is what lasts, so on a screen
  // 1000 high the box stands at y 900.
  EXPECT_EQ(box.offset(), Vec2(-80, -100));
  Screen::Resize({480, 1000});
  RunFrames();
  EXPECT_EQ(Ui::ObjectAt({400, 900}), &box.object());

  box.object().SetParent(&AddBox(root, "Other", AtPixel({100, 100})).object());
  // The new parent's top right corner is (150, 150), so the offset is worked out anew to leave the
  // box where it was.
  EXPECT_EQ(box.offset(), Vec2(250, 750));
  EXPECT_THAT(box.object().position(), IsNear({400, 900, 0}));
}

TEST_F(LayoutTest, CanvasesInTheWorldAreHitWhereTheCameraShowsThem) {
  Camera& camera = Object::Create("Camera").SetPosition({3, 4, -9}).LookAt(kZero).Add<Camera>();
  root.Get<Canvas>()->mode = Canvas::Mode::Camera;
  Object& slot = AddBox(root, "Slot", AtPixel({60, 70})).object();
  Object& sign = Object::Create("Sign").SetPosition({1, 1, 0}).SetLocalScale(0.01f);
  sign.Add<Canvas>([](Canvas& canvas) { canvas.mode = Canvas::Mode::World; });
  sign.Add<Image>();
  RunFrames();

  // The third value is the depth: this canvas stands 1 unit in front of the camera.
  EXPECT_THAT(camera.WorldToScreen(slot.position()), IsNear({60, 70, 1}, 0.05f));
  EXPECT_EQ(Ui::ObjectAt({105, 115}), &slot);
  // The sign's right edge lies between x 1.4 and 1.6, and past it nothing is hit.
  EXPECT_EQ(Ui::ObjectAt(camera.WorldToScreen({1.4f, 1.4f, 0})), &sign);
  EXPECT_EQ(Ui::ObjectAt(camera.WorldToScreen({1.6f, 1.4f, 0})), nullptr);
}

TEST_F(LayoutTest, TextWrapsBetweenWordsAndShrinksToFit) {
  const auto lines = [](std::string_view text, float width) {
    // A line of size 20 is about 24 high, so the rounded quotient is the number of lines.
    return RoundToInt(TextLayout::Of(text, {{width, 100}, {}, 20, 0, true}).size.y / 24);
  };
  EXPECT_EQ(lines("one two three", 300), 1);
  EXPECT_EQ(lines("one two three", 90), 2);
  EXPECT_EQ(lines("one\n\ntwo", 300), 3);
  // A width too small for one letter still takes a letter on each line.
  EXPECT_EQ(lines("abc", 1), 3);
  // The cut-off sequence and the stray last byte give one glyph each, beside the three whole
  // characters.
  EXPECT_EQ(TextLayout::Of("é€\xE2\x82!\xFF", {{300, 100}, {}, 20}).glyphs.size(), 5u);

  const TextLayout shrunk = TextLayout::Of("Chipmunk", {{100, 100}, {}, 40, 14, true});
  EXPECT_LE(shrunk.size.x, 100);
  // The lower bound shows that the text shrinks no further than the width asks.
  EXPECT_GT(shrunk.size.x, 90);
  EXPECT_EQ(shrunk.glyphs.front().origin.y, shrunk.glyphs.back().origin.y);
}

}  // namespace
}  // namespace vornly::testing
