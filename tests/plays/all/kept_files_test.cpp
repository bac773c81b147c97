/*
 * Launches the game on a data folder whose save or settings cannot be read, and follows what
 * becomes of the file. The error must be logged once, a notice must name the kept copy and later
 * go away, and the copy must hold the same bytes.
 */
#include "engine/core/file.h"
#include "engine/ui/text.h"
#include "plays/play_test.h"

namespace vornly::testing {
namespace {

// A save or the settings that cannot be read are kept, and the player is told on screen where, in words
// that stay long enough to read.
TEST_F(PlayTest, AFileThatCannotBeReadIsKeptAndThePlayerToldWhere) {
  struct Case {
    std::string file, bytes, scene, says, logged;
  };
  const Case cases[] = {
      {"player.quarrow", "not a saved game", "Meadow", "Your saved game could not be read",
       "Error Loading Data"},
      {"settings.json", R"({"PlayerIndex": 3, "Weath)", "MainScene", "Your settings could not be read",
       "cannot be read"},
      {"settings.json", "", "StartScene", "Your settings could not be read", "cannot be opened"},
  };
  for (const auto& [file, bytes, scene, says, logged] : cases) {
    SCOPED_TRACE(file + " in " + scene);
    // Folders are named by scene, so each case needs a scene of its own.
    const auto folder = data_folder.path() / scene;
    std::filesystem::create_directory(folder);
    if (bytes.empty()) {
      // A folder under the file's name cannot be opened as a file.
      std::filesystem::create_directory(folder / file);
    } else {
      ASSERT_FALSE(WriteFileSafely(folder / file, bytes));
    }
    options.game.engine.data_folder = folder;
    LaunchAndQuit(scene, [&] {
      EXPECT_EQ(log.TakeErrors(logged), 1);
      Wait(3);
      const auto notice = drive::FindActive("Notice");
      // Stops the lambda before front() is called on an empty list.
      ASSERT_EQ(notice.size(), 1u);
      const std::string text = notice.front()->GetInChildren<Text>()->text;
      EXPECT_THAT(text, ::testing::StartsWith(says));
      EXPECT_THAT(text, ::testing::HasSubstr(file + ".damaged\nin " + folder.string()));
      // The notice is still up after 3 seconds and must be gone by 9.
      Wait(6);
      EXPECT_TRUE(drive::FindActive("Notice").empty());
    });
    if (!bytes.empty()) {
      EXPECT_EQ(ReadFile(folder / (file + ".damaged")), bytes);
    }
  }
}

}  // namespace
}  // namespace vornly::testing
