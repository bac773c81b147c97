/*
 * Checks the aids that write pictures to the data folder. Each test adds one aid to an object,
 * drives it with keys and frames, and then looks for the files by name, with their size where it
 * matters. The second argument of RunFrames says whether the frames are drawn, and the aids depend
 * on that.
 */
#include "runner/menu/developer_aids.h"

#include "engine/core/file.h"
#include "engine/host/settings.h"
#include "engine/input/feed.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace vornly::runner {
namespace {

class DeveloperAids : public testing::EngineTest {
 protected:
  DeveloperAids() {
    Object::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>();
    RunFrames(1, true);
  }

  // The release gets a frame of its own, so that a second press of the same key counts as new.
  void Press(Key key) {
    Input::Feed(key, true);
    RunFrames(1, true);
    Input::Feed(key, false);
    RunFrames(1, true);
  }
  bool Kept(const std::string& name) const { return std::filesystem::exists(data_folder.path() / name); }
  /// A picture's size, from its header.
  IVec2 SizeOf(const std::string& name) const {
    const std::string bytes = ReadFile(data_folder.path() / name).value_or("");
    // Width and height end at byte 24 of a PNG, so a missing or cut-off file gives an empty size.
    if (bytes.size() < 24) return {};
    const auto word = [&](size_t at) {
      uint32_t value = 0;
      // The bytes come highest first: 00 00 01 E0 is 480. Without the cast a signed char such as
      // E0 would extend its sign over the upper bits.
      for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
      return static_cast<int>(value);
    };
    return {word(16), word(20)};
  }
};

TEST_F(DeveloperAids, F9KeepsTheScreenUnderTheFirstFreeName) {
  ASSERT_FALSE(WriteFileSafely(data_folder.path() / "screenshot0.png", "taken"));
  Object::Create("Aid").Add<TakeScreenshot>();
  Press(Key::F9);
  Press(Key::F9);
  EXPECT_EQ(SizeOf("screenshot1.png"), IVec2(480, 800));
  EXPECT_TRUE(Kept("screenshot2.png"));
  EXPECT_EQ(ReadFile(data_folder.path() / "screenshot0.png"), "taken") << "nothing is written over";
}

TEST_F(DeveloperAids, GKeepsAPhoneSizedViewThreeTimesOverAndSKeepsOneASecond) {
  Settings::SetInt("number", 4);
  Object::Create("Aid").Add<takeScreenShot>();
  Press(Key::G);
  // The name carries the plain size and the running number; the picture is three times 640 by
  // 1136.
  EXPECT_EQ(SizeOf("ScreenShot-640X1136-4.png"), IVec2(1920, 3408));
  EXPECT_EQ(Settings::GetInt("number"), 5);

  Press(Key::S);
  RunSeconds(1.9f);
  EXPECT_FALSE(Kept("ScreenShot-480X800-5.png")) << "the first after 2 s";
  // Now 3.1 s in, so the pictures due at 2 s and 3 s are both there, numbered on from 5.
  RunSeconds(1.2f);
  EXPECT_TRUE(Kept("ScreenShot-480X800-5.png"));
  EXPECT_TRUE(Kept("ScreenShot-480X800-6.png"));
}

TEST_F(DeveloperAids, AFilmKeepsEveryDrawnFrameInItsFolderAtItsOwnRate) {
  Object& aid = Object::Create("Aid");
  aid.Add<captureScreenShots>().folder = "Film";
  RunFrames(3, true);
  RunFrames(1, false);
  EXPECT_TRUE(Kept("Film/0000 shot.png"));
  EXPECT_TRUE(Kept("Film/0002 shot.png"));
  EXPECT_FALSE(Kept("Film/0003 shot.png")) << "a frame that was not drawn";
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1 / 25.f);
  // The fixed step of 1/25 s must end with the aid, or later frames would keep running at the
  // film's rate.
  aid.Destroy();
  RunFrames(2, false);
  EXPECT_NE(Time::UnscaledDelta(), 1 / 25.f) << "real time again once the film stops";
}

}  // namespace
}  // namespace vornly::runner
