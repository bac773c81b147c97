/*
 * Plays the photo, animal family and rate panels in the real scenes through scripted taps, then
 * checks the clock, the log, the files written and the active objects. Tests on the PanelsTest
 * fixture begin 1.5 seconds into MainScene. The last two use PlayTest directly, because their
 * options have to be set before Launch and the fixture has already launched by then. Several
 * checks follow Time::Scale(), since a panel that stops the clock must also let it run again.
 */
#include "app/panels/screen_shot_control.h"
#include "app/panels/ui_more.h"
#include "app/shell/ui_main_scene.h"
#include "engine/core/file.h"
#include "engine/gpu/device.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "plays/play_test.h"

namespace vornly::testing {
namespace {

using namespace app;

class PanelsTest : public PlayTest {
 protected:
  void SetUp() override {
    Launch("MainScene");
    Wait(1.5f);
  }
  static ScreenShotControl& Photo() { return *FindInScene<ScreenShotControl>(); }
  // Collects the pictures in the folder itself, without going into subfolders. shared.png is left
  // out, so the counts below cover saved photos only. Directory order is unspecified, so callers
  // that compare names must sort them first.
  static std::vector<std::filesystem::path> Photos(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const auto& path = entry.path();
      if (path.filename() != "shared.png" && (path.extension() == ".png" || path.extension() == ".jpg"))
        found.push_back(path);
    }
    return found;
  }
};

TEST_F(PanelsTest, APhotoWaitsForTheGameAndIsSavedAsAPictureThatDecodes) {
  Tap("Photo");
  EXPECT_TRUE(IsActive("ScreenShotPanel"));
  Wait(0.2f);
  // The clock stands still while the panel is open, yet Wait returned, so waiting in a play does
  // not depend on the scaled time.
  EXPECT_EQ(Time::Scale(), 0);
  Tap("Save");
  EXPECT_EQ(Time::Scale(), 1);
  const auto saved = Photos(data_folder.path());
  ASSERT_EQ(saved.size(), 1u);
  const auto notice = drive::FindActive("Notice");
  ASSERT_FALSE(notice.empty()) << "it says where the photo went";
  EXPECT_THAT(notice.front()->GetInChildren<Text>()->text, ::testing::HasSubstr(data_folder.path().string()));
  const auto picture = Bitmap::Decode(ReadFile(saved[0]).value());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, Camera::Main()->pixel_size().x);

  // The type is changed on the live control, so the same scene now writes a JPEG beside the PNG
  // saved above.
  Photo().fileType = FileType::JPG;
  Play("tap Photo\ntap Share");
  EXPECT_TRUE(IsActive("ScreenShotPanel")) << "sharing keeps it open";
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(log.Count("Share via... Share to Friends: I find a cool Talking Game"), 1);
  Tap("Save");
  for (const auto& path : Photos(data_folder.path())) {
    if (path.extension() == ".jpg") {
      // Every JPEG stream starts with the bytes FF D8, so this checks the content and not just the
      // extension.
      EXPECT_EQ(ReadFile(path)->substr(0, 2), "\xFF\xD8") << "a JPEG";
    }
  }
  // One PNG and one JPEG: sharing added no photo of its own to the count.
  EXPECT_EQ(Photos(data_folder.path()).size(), 2u);
}

// Photos taken within one second share a name; none of them may take another's place.
TEST_F(PanelsTest, QuickPhotosAreEachTheirOwnFile) {
  // Without the date, all three photos ask for the same name however long each round takes, so the
  // clash does not depend on timing.
  Photo().includeDate = false;
  for (int photo = 0; photo < 3; ++photo) Play("tap Photo\ntap Save");
  std::vector<std::string> names;
  for (const auto& path : Photos(data_folder.path())) names.push_back(path.filename());
  std::ranges::sort(names);
  const std::string name = Photo().FileName(Camera::Main(), {});
  // Drops the four characters of ".png", so the counter can go between stem and extension.
  const std::string stem = name.substr(0, name.size() - 4);
  // The unnumbered first photo sorts last, because '-' comes before '.' in ASCII: "x-2.png",
  // "x-3.png", "x.png".
  EXPECT_THAT(names, ::testing::ElementsAre(stem + "-2.png", stem + "-3.png", name));
  EXPECT_EQ(log.Count("Saved the photo"), 3);
}

TEST_F(PanelsTest, APhotosNameSaysWhoTookItWhenAndHowLarge) {
  ScreenShotControl photo;
  photo.customName = "vornly";
  // std::tm counts months from 0 and years from 1900, so month 0 and year 125 give 2025-01 in the
  // name.
  const std::tm when{.tm_sec = 9, .tm_min = 5, .tm_hour = 17, .tm_mday = 31, .tm_mon = 0, .tm_year = 125};
  // With no camera, the name falls back to "CameraName" and the size to "-x-".
  EXPECT_EQ(photo.FileName(nullptr, when), "vornly_CameraName_2025-01-31-17-05-09_-x-.png");
  photo.includeDate = false;
  photo.fileType = FileType::JPG;
  const Camera& camera = *Camera::Main();
  const IVec2 size = camera.pixel_size();
  EXPECT_EQ(photo.FileName(&camera, when),
            fmt::format("vornly_{}_{}x{}.jpg", camera.object().name, size.x, size.y));
}

TEST_F(PanelsTest, TheFamilyTakesThePetsPlaceAndStepsOverTheAppsOwnAnimal) {
  auto& scene = *FindInScene<UIMainScene>();
  auto& more = *FindInScene<UIMore>(Search::All);
  // Names, in list order, the animals that have a skinned mesh below them, which tells the loaded
  // ones from empty places.
  const auto shown = [&more] {
    std::string names;
    for (const Ref<Object>& animal : more.AnimalList) {
      if (animal->GetInChildren<SkinnedMeshRenderer>(Search::All)) names += animal->name + " ";
    }
    return names;
  };
  EXPECT_EQ(shown(), "") << "none is loaded before it is shown";
  Tap("Family");
  Wait(0.7f);
  ASSERT_TRUE(IsActive("MorePanel"));
  EXPECT_FALSE(scene.PlayerControl->object().GetInChildren<SkinnedMeshRenderer>()->enabled())
      << "the pet hides";
  EXPECT_EQ(more.CurrentIndex, 1) << "the fox's own app is skipped";
  // Starting from the last entry makes Next wrap round. It lands on 1 and not 0, so the skipped
  // entry is stepped over on the wrap too, and Previous then goes from 1 to 24.
  more.CurrentIndex = static_cast<int>(more.AnimalList.size()) - 1;
  Tap("Next");
  EXPECT_EQ(more.CurrentIndex, 1);
  Tap("Previous");
  EXPECT_EQ(more.CurrentIndex, 24);
  EXPECT_EQ(shown(), "Cat Turtle ") << "only those shown";
  Tap("Play");
  EXPECT_EQ(log.Count("com.vornly.turtle"), 1);
  Tap("MorePanel/Close");
  Wait(0.7f);
  EXPECT_TRUE(scene.PlayerControl->object().GetInChildren<SkinnedMeshRenderer>()->enabled());
  EXPECT_EQ(scene.CurrentState, PlayerState::Talking);
  EXPECT_TRUE(IsActive("TalkingPanel"));
}

// The rate panel stops the clock; opened as the other pet scene loads, it once froze that scene, and the
// loading screen after it for good.
TEST_F(PlayTest, APanelOpenedOnTheWayOutFreezesNothingAfter) {
  options.game.ads = AdsMode::Off;
  Launch("MainScene");
  // Rate is tapped straight after Forest with no wait between, so the panel opens while the scene
  // change is under way.
  Play(R"(wait 1.5
tap Forest
tap Rate
until scene MainScene2
wait 2
tap Animals
until scene AnimalChoice
wait 1
tap Back
until scene MainScene2
wait 1)");
  EXPECT_EQ(Time::Scale(), 1);
}

// Each pipeline made while playing holds a frame up: the scene makes all that its panels, the advert banner,
// the fur and the pond's mirror need as it loads.
TEST_F(PlayTest, PanelsAndWalkingMakeNoPipelines) {
  options.draw = true;
  Launch("MainScene");
  Wait(0.1f);
  // Counted once the scene has loaded, so pipelines made during loading are allowed and a single
  // one made later fails the test.
  const int made = Gpu::PipelinesMade();
  Play(
      "wait 2\ntap Voice\nwait 0.5\ntap Close\nwait 0.3\ntap Rate\nwait 0.5\ntap Later\nwait 0.3\ntap "
      "Walk\nwait 2");
  EXPECT_EQ(Gpu::PipelinesMade(), made);
}

}  // namespace
}  // namespace vornly::testing
