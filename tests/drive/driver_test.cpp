/*
 * Drives a small game through text commands and checks that taps, keys, drags and sounds reach it
 * as they would from real devices. Most tests launch the yard scene in the test program and pass a
 * script to Play, then read the game's state or the text it returns. One test runs the separate
 * driver program through the shell to check its exit status and output, and the last covers the
 * command-line options shared by the games.
 */
#include "content/kit/dialog.h"
#include "engine/audio/audio.h"
#include "engine/audio/microphone.h"
#include "engine/core/file.h"
#include "engine/host/settings.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "plays/play_test.h"

namespace vornly::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;
namespace kit = content::kit;

void BuildYard() {
  Object::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>();
  Object::Create("Big Crate").SetPosition({1, 2, 0}).Add<BoxCollider>();

  Object& canvas = kit::AddCanvas();
  Button& open = kit::AddIconButton(canvas, "Open", "settings", At(Anchor::kBottomLeft, {48, 80}, 64));
  Button& count = kit::AddTextButton(canvas, "Count", "Count", At(Anchor::kBottom, {0, 80}, {160, 56}));
  const kit::Dialog dialog = kit::AddDialog(canvas, "Dialog", "Hello", {360, 240});
  Button& leave = kit::AddTextButton(dialog.body, "Leave", "Leave", Centered({160, 56}));
  Object* root = &dialog.root;
  // Hidden at the start, so "Leave" cannot be tapped until "Open" has shown the dialog.
  root->SetActive(false);

  open.Clicked.Add(root, [root] { root->SetActive(true); });
  dialog.close->Clicked.Add(root, [root] { root->SetActive(false); });
  // Counted in the settings rather than in a variable, so a later launch can read the number back.
  count.Clicked.Add(nullptr, [] { Settings::SetInt("Count", Settings::GetInt("Count", 0) + 1); });
  leave.Clicked.Add(nullptr, [] { Scenes::Load("Street"); });
}

class DriverTest : public PlayTest {
 protected:
  DriverTest() {
    // Takes the place of the game's usual start, so each launch opens in the yard.
    options.start = [](const GameOptions&) {
      Scenes::Register({"Yard", BuildYard});
      Scenes::Register({"Street", [] {}, Orientation::Landscape});
      Scenes::Load("Yard");
    };
  }
};

TEST_F(DriverTest, TapsReachWhatIsInPlainViewAndNothingThatIsCovered) {
  Launch();
  // Positions are fractions of the screen measured from the bottom left. On a screen 480 by 800,
  // "Open" at 48 and 80 gives 0.1 and 0.1.
  EXPECT_THAT(Play("list"), HasSubstr("Open 0.100 0.100\nCount 0.500 0.100\nBig Crate "));
  // Two taps count, one by name and one by position. The third comes when the dialog covers the
  // button and must not add to them. The blank line and the one starting with # are skipped.
  Play("tap Count\ntap 0.5 0.1\n\n# now cover it\ntap Open\nuntil active Dialog\ntap Count");
  EXPECT_EQ(Settings::GetInt("Count", 0), 2);
  EXPECT_THAT(Play("list"), Not(::testing::ContainsRegex("Count|Crate")));

  Play("tap Dialog/Close\ntap Big Crate");
  // Naming an object in the world puts the pointer where the main camera projects its position.
  EXPECT_LT(Distance(Input::PointerPosition(), Vec2(Camera::Main()->WorldToScreen({1, 2, 0}))), 0.01f);

  Play("tap Open\ntap Leave\nuntil scene Street");
  const Json figures = driver->figures().ToJson();
  EXPECT_EQ(figures["scenes"].Dump(), R"(["Yard","Street"])");
  EXPECT_EQ(figures["frames"].As<int>(), Time::FrameCount());
}

TEST_F(DriverTest, KeysDragsAndSoundsArriveAsFromDevices) {
  struct Watcher : Component {
    int key_frames = 0, finger_frames = 0;
    Vec2 moved{};

    void OnFrame() override {
      // Adds 1 for each frame in which the key is down, so the total is a length in frames.
      key_frames += Input::IsHeld(Key::LeftShift);
      finger_frames += Input::IsHeld(MouseButton::Left);
      moved += Input::PointerDelta();
    }
  };
  // Set before the launch, so the recording read at the end of the test is kept from the start.
  options.record = true;
  Launch();
  const Watcher& watcher = Object::Create("Watcher").Add<Watcher>();
  const std::string wav = data_folder.path() / "a hum.wav";
  // One second of a constant 0.5, under a name with a space to show that the command takes the
  // rest of the line as the path.
  drive::SaveFile(wav, AudioClip{.samples = std::vector(kMixRate, 0.5f)}.EncodeWav());
  // Capture starts before the script, so half a second into the clip falls within the hum.
  const Asset<AudioClip> heard = Microphone::Start(false, 5, kMixRate);

  Play("mic " + wav + "\nkey LeftShift 1\ndrag 0.25 0.5 0.75 0.25 2\ntap Count\nwait 0.2");
  // At 45 frames a second, one second of the key is 45 frames and two seconds of drag are 90. The
  // tap adds one more frame with the button down.
  EXPECT_EQ(watcher.key_frames, 45);
  EXPECT_EQ(watcher.finger_frames, 90 + 1);
  // Half of 480 across and a quarter of 800 down, with y pointing up.
  EXPECT_LT(Distance(watcher.moved, {240, -200}), 0.01f);
  EXPECT_NEAR(heard->samples[kMixRate / 2], 0.5f, 0.01f);
  EXPECT_GT(std::ranges::max(Audio::Recording().samples), 0.01f) << "the button's click";
}

TEST_F(DriverTest, ABadLineIsNamedWithItsReason) {
  Launch();
  const std::pair<std::string, std::string> cases[] = {{"jump", "not a command"},
                                                       {"wait", "ends too soon"},
                                                       {"wait -1", "not a number"},
                                                       {"wait 1 2", "left over"},
                                                       {"tap 2 0.5", "fractions"},
                                                       {"tap Leave", "no active object"},
                                                       {"key Banana", "no key"},
                                                       {"mic /nowhere.wav", "cannot read"},
                                                       {"shot /no/where.png", "cannot write"},
                                                       {"until scene Street", "after 60 s"}};
  for (const auto& [line, reason] : cases) {
    // The good first line makes the bad one the second, so the message must count lines rather
    // than always say 1.
    EXPECT_THAT([&] { Play("measure\n" + line); },
                ThrowsMessage<drive::DriveError>(AllOf(HasSubstr("Line 2"), HasSubstr(reason))));
  }
}

TEST_F(DriverTest, OnlyTheDataFolderOutlivesALaunch) {
  LaunchAndQuit("", [&] { Tap("Count"); });
  Launch();
  EXPECT_EQ(Settings::GetInt("Count", 0), 1);
}

TEST_F(DriverTest, TheSameSeedGivesTheSameMonkey) {
  const auto run = [&](int seed) {
    options.game.engine.seed = seed;
    const std::filesystem::path trace = data_folder.path() / "trace";
    LaunchAndQuit("", [&] {
      Play("monkey 20");
      const Vec2 last = Input::PointerPosition();
      // Written to the data folder, which outlives the launch, so the result can be read after the
      // game has quit. Frame count and last pointer position stand for the whole run.
      drive::SaveFile(trace, fmt::format("{} {} {}", Time::FrameCount(), last.x, last.y));
    });
    return ReadFile(trace);
  };
  EXPECT_EQ(run(1), run(1));
  // Guards against a monkey that ignores its seed, which would pass the line above.
  EXPECT_NE(run(1), run(2));
}

// A recording that could not be kept would be found out only after the whole run.
TEST(DriverProgramTest, RefusesARecordingItCouldNotKeepBeforeItRuns) {
  const TempFolder folder;
  // Linux shows the running program as this link, and the driver is expected in the same folder.
  const auto drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vornly-drive";
  const auto run = [&](const std::string& script, const std::string& options) {
    // The shell empties both output files at each run, so they hold the latest run alone. The
    // script travels in single quotes and must not contain one.
    return std::system(fmt::format("cd {} && echo '{}' | {} --no-draw --data-dir data {} - >out 2>errors",
                                   folder.path().string(), script, drive.string(), options)
                           .c_str());
  };
  // One path lies in a folder that does not exist and the other is itself a folder.
  for (const std::string record : {"nowhere/heard.wav", "."}) {
    // A long wait, so a refusal that came after the run would be costly as well as wrong.
    EXPECT_NE(run("wait 600", "--record " + record), 0) << record;
    EXPECT_EQ(ReadFile(folder.path() / "out"), "") << "no frame ran";
    EXPECT_EQ(ReadFile(folder.path() / "errors"),
              fmt::format("error: Cannot record to {}: name a file in a folder that exists.\n", record));
  }
  for (const std::string options : {"", "--record heard.wav"}) {
    EXPECT_EQ(run("wait 0.1", options), 0) << options << ReadFile(folder.path() / "errors").value_or("");
    EXPECT_THAT(ReadFile(folder.path() / "out").value_or(""), ::testing::HasSubstr("\"frames\":"));
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "heard.wav"));
}

TEST(CommandLineTest, ReadsTheSharedOptionsAndRefusesBadOnes) {
  const auto parse = [](std::vector<const char*> words) {
    // The parser expects the program's name in front, as main receives it.
    words.insert(words.begin(), "vornly");
    return CommandLine("").Parse(static_cast<int>(words.size()), words.data()).value();
  };
  const GameOptions options =
      parse({"--size", "720x1280", "--ads", "fail", "--seed", "7", "--scene", "Yard"});
  EXPECT_EQ(options.engine.size, IVec2(720, 1280));
  EXPECT_EQ(options.ads, AdsMode::Fail);
  EXPECT_EQ(options.engine.seed, 7);
  EXPECT_EQ(options.scene, "Yard");

  // In turn: no height, an empty size, one number too many, an unknown mode, a seed that is no
  // number, an unknown option and an empty folder.
  for (const char* bad :
       {"--size=720", "--size=0x0", "--size=480x800x2", "--ads=some", "--seed=x", "--what", "--data-dir="}) {
    EXPECT_THROW(parse({bad}), StartupError) << bad;
  }
}

}  // namespace
}  // namespace vornly::testing
