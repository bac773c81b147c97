/*
 * Checks that settings survive a trip through their file and that a bad file costs as little as
 * possible. Values are set in memory, written by going to the background or by Save, and read
 * again with Open, which stands in for a restart. The file lives in the fixture's data folder, and
 * one that cannot be used is moved aside and reported by KeptFile.
 */
#include "engine/host/settings.h"

#include "engine/core/file.h"
#include "engine/core/stopwatch.h"
#include "engine/host/application.h"
#include "support/engine_test.h"

namespace vornly::testing {
namespace {

class SettingsTest : public EngineTest {
 protected:
  const std::filesystem::path file = data_folder.path() / "settings.json";
};

TEST_F(SettingsTest, ValuesKeepTheirTypesAcrossTheBackground) {
  Settings::SetInt("coins", 5);
  Settings::SetFloat("volume", 5);
  Settings::SetString("voice", "Child \"one\"");
  Application::SetInBackground(true);

  Settings::Open(file);
  EXPECT_EQ(Settings::GetInt("coins"), 5);
  EXPECT_EQ(Settings::GetFloat("volume"), 5);
  EXPECT_EQ(Settings::GetString("voice"), "Child \"one\"");
  // Volume was set as a float with the whole value 5, and must not come back from the file as an
  // integer.
  EXPECT_EQ(Settings::GetInt("volume", -1), -1);
  EXPECT_EQ(Settings::GetString("coins", "none"), "none");
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndOneBadValueCostsOnlyItself) {
  // WriteFileSafely returns something that tests false on success, hence ASSERT_FALSE.
  ASSERT_FALSE(WriteFileSafely(file, R"({"coins": 5, "volu)"));
  Settings::Open(file);
  EXPECT_EQ(log.TakeErrors("cannot be read"), 1);
  EXPECT_EQ(Settings::GetInt("coins", 50), 50);
  EXPECT_EQ(Settings::KeptFile(), file.string() + ".damaged");
  EXPECT_EQ(ReadFile(Settings::KeptFile()), R"({"coins": 5, "volu)");

  // 99999999999 is beyond a 32-bit int and a list is no kind of setting; both are dropped while
  // coins is kept.
  ASSERT_FALSE(WriteFileSafely(file, R"({"coins": 5, "huge": 99999999999, "list": []})"));
  Settings::Open(file);
  EXPECT_EQ(Settings::GetInt("coins"), 5);
  EXPECT_FALSE(Settings::Has("huge") || Settings::Has("list"));
}

TEST_F(SettingsTest, OneThatCannotBeOpenedSaysSoAndMakesWayForANewOne) {
  std::filesystem::create_directory(file);
  Settings::Open(file);
  EXPECT_EQ(log.TakeErrors("cannot be opened (Is a directory)"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(Settings::KeptFile()));
  Settings::SetInt("coins", 5);
  Settings::Save();
  Settings::Open(file);
  EXPECT_EQ(Settings::GetInt("coins"), 5);
  // Opening a good file clears the path left by the earlier failure.
  EXPECT_TRUE(Settings::KeptFile().empty());
}

// The settings writer works beside the main thread's own writes in the same folder.
TEST_F(SettingsTest, ThreadedWritesBesideOtherFilesLeaveEachWholeAndTheLastValueKept) {
  int count = 0;
  for (const Stopwatch clock; clock.milliseconds() < 2500;) {
    Settings::SetInt("count", ++count);
    ASSERT_FALSE(WriteFileSafely(data_folder.path() / "other.json", fmt::format("{}", count)));
    RunFrames();
  }
  Application::SetInBackground(true);
  Settings::Open(file);
  EXPECT_EQ(Settings::GetInt("count"), count);
  // A leftover draft would mean that a write was begun and never finished.
  for (const auto& entry : std::filesystem::directory_iterator(data_folder.path()))
    EXPECT_FALSE(entry.path().string().ends_with(".draft")) << entry.path();
}

}  // namespace
}  // namespace vornly::testing
