/*
 * Makes the game's system calls fail, or kill the process, at a chosen moment and then checks what
 * is left of a save on disk. A test arms a countdown, the wrapped calls run it down, and the save
 * code has to cope with the fault. The later tests use damaged files, rival writers, bad names and
 * nonsense values instead. Work that may die or that lowers its own limits runs in a forked child,
 * which reports through its exit status because a failed expectation there would not reach the
 * parent.
 */
#include "craft/core/save/save_system.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "craft/core/save/save_format.h"
#include "craft/craft_test.h"
#include "support/fixtures.h"

namespace {

// Negative means disarmed. A value of 2 lets two calls through and trips the third, which leaves
// -1, so one arming gives one fault. Being thread-local, it does not count calls made on other
// threads.
thread_local int calls_until_fault = -1;
bool fault_kills = false;

bool Fails() {
  if (calls_until_fault < 0 || calls_until_fault-- > 0) return false;
  if (fault_kills) ::raise(SIGKILL);
  errno = ENOSPC;
  return true;
}

}  // namespace

// The linker sends the game's system calls here.
extern "C" {
int __real_open(const char*, int, int);
ssize_t __real_write(int, const void*, size_t);
int __real_fsync(int);
int __real_close(int);
int __real_rename(const char*, const char*);

int __wrap_open(const char* path, int flags, int mode) {
  return Fails() ? -1 : __real_open(path, flags, mode);
}
ssize_t __wrap_write(int file, const void* bytes, size_t size) {
  // A short write is legal, so the cap of 4096 bytes forces the caller to loop and gives a larger
  // save several places to fail.
  return Fails() ? -1 : __real_write(file, bytes, std::min<size_t>(size, 4096));
}
int __wrap_fsync(int file) { return Fails() ? -1 : __real_fsync(file); }
// The real close comes first, so a pretended failure still releases the descriptor.
int __wrap_close(int file) { return __real_close(file) != 0 || Fails() ? -1 : 0; }
int __wrap_rename(const char* from, const char* to) { return Fails() ? -1 : __real_rename(from, to); }
}

namespace vornly::testing {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;

class Saves : public CraftTest {
 protected:
  Saves() {
    AddScene("Field");
    Enter("Field");
  }

  int SavedDay(const std::string& name) { return DecodeSave(ReadFile(FileOf(name)).value())->day; }
  std::filesystem::path FileOf(const std::string& name) { return data_folder.path() / (name + ".quarrow"); }
};

TEST_F(Saves, AFailingSystemCallLeavesTheFileWholeAndSaysSo) {
  int call = 0;
  for (;; ++call) {
    PlayerData::Get().day = 1;
    // "other" is saved last, so a failed save of "slot" that wrongly claimed to be the latest
    // would show.
    ASSERT_TRUE(TheGame::Get()->Save("slot") && TheGame::Get()->Save("other"));
    PlayerData::Get().day = 2;
    calls_until_fault = call;
    const bool saved = TheGame::Get()->Save("slot");
    // A count still at zero or above means the save finished before its fault was due. If a save
    // makes 12 calls, 11 trips the last one, while 12 runs down to 0 and ends the loop.
    if (std::exchange(calls_until_fault, -1) >= 0) break;
    EXPECT_FALSE(saved) << call;
    EXPECT_EQ(log.TakeErrors("Error Saving Data "), 1);
    EXPECT_EQ(PlayerData::GetLastSave(), "other");
    // Either day is right, since the fault may strike before or after the new contents are in
    // place. What matters is that the file still decodes.
    EXPECT_THAT(SavedDay("slot"), AnyOf(1, 2));
  }
  EXPECT_GE(call, 10);
  EXPECT_EQ(SavedDay("slot"), 2);
  EXPECT_THAT(SaveSystem::GetAllSave(), ElementsAre("other", "slot"));
}

TEST_F(Saves, BeingKilledAtAnyPointLeavesTheFileWhole) {
  PlayerData& data = PlayerData::Get();
  std::vector<int> days;
  // A killed child yields a nonzero status. The first child to reach _exit(0) yields 0 and ends
  // the loop, so status has to start nonzero.
  for (int call = 0, status = 1; status != 0; ++call) {
    data.day = 1;
    ASSERT_TRUE(SaveSystem::SaveFile("slot", data));
    if (::fork() == 0) {
      data.day = 2;
      // Set in the child's copy of memory alone, so the parent's save in the next round runs
      // without a fault.
      fault_kills = true;
      calls_until_fault = call;
      SaveSystem::SaveFile("slot", data);
      ::_exit(0);
    }
    ::wait(&status);
    days.push_back(SavedDay("slot"));
  }
  // As the kill comes later, the day may change from 1 to 2 once, as in 1, 1, 2, 2, but must not
  // go back.
  EXPECT_TRUE(std::ranges::is_sorted(days));
  EXPECT_EQ(days.front(), 1);
  EXPECT_EQ(days.back(), 2);
}

TEST_F(Saves, AnUnreadableOneIsKeptAndTheSceneStartsAnew) {
  const std::string damaged = ReadFixture("saves/played.quarrow").substr(0, 20000);
  ASSERT_FALSE(WriteFileSafely(FileOf("player"), damaged));
  // Held across the load to show that the old scene's game is really gone afterwards.
  const Ref<TheGame> old_game = TheGame::Get();
  EXPECT_TRUE(TheGame::Load());
  RunFrames();
  EXPECT_EQ(log.TakeErrors("Error Loading Data "), 1);
  EXPECT_FALSE(old_game);
  EXPECT_TRUE(SaveSystem::GetAllSave().empty());
  EXPECT_TRUE(TheGame::Get()->Save());
  EXPECT_EQ(ReadFile(FileOf("player").concat(".damaged")), damaged);
}

// The same game opened twice saves into one folder while a third reads the save.
TEST_F(Saves, TwoCopiesSavingOnOneFolderNeverShowAReaderAnythingButAWholeSave) {
  PlayerData& data = PlayerData::Get();
  for (int i = 0; i < 300; ++i) data.SetCustomInt(fmt::format("bulk{}", i), i);
  std::vector<pid_t> copies;
  for (const int day : {5, 6}) {
    data.day = day;
    if (const pid_t copy = ::fork(); copy == 0) {
      int failed = 0;
      // The number of failures, 150 at most, fits in the eight bits of an exit status.
      for (int save = 0; save < 150; ++save) failed += !SaveSystem::SaveFile("player", data);
      ::_exit(failed);
    } else {
      copies.push_back(copy);
    }
  }
  int reads = 0, whole = 0;
  for (int left = 2, status = 0; left > 0;) {
    if (const auto bytes = ReadFile(FileOf("player"))) {
      ++reads;
      try {
        // Both writers store day 5 or 6, so a torn or older save leaves whole behind reads.
        whole += DecodeSave(*bytes)->day >= 5;
      } catch (const nrbf::FormatError&) {
      }
    }
    // WNOHANG returns at once while the writers are busy, so reading goes on between their saves.
    if (::waitpid(-1, &status, WNOHANG) > 0) {
      --left;
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed saves: " << WEXITSTATUS(status);
    }
  }
  EXPECT_GT(reads, 0);
  EXPECT_EQ(whole, reads);

  // What writers leave when they die goes at the next save; a living writer's draft stays.
  const auto draft = [&](const std::string& writer) { return FileOf("player").concat(writer + ".draft"); };
  // Both copies were reaped above, so these ids belong to finished processes, while the parent of
  // this test is still running.
  const std::vector<std::string> dead = {"", fmt::format(".{}.0", copies[0]),
                                         fmt::format(".{}.3", copies[1])};
  const std::string living = fmt::format(".{}.1", ::getppid());
  for (const std::string& writer : {dead[0], dead[1], dead[2], living}) {
    ASSERT_FALSE(WriteFileSafely(draft(writer), "half"));
  }
  ASSERT_TRUE(SaveSystem::SaveFile("player", data));
  for (const std::string& writer : dead) EXPECT_FALSE(std::filesystem::exists(draft(writer))) << writer;
  EXPECT_TRUE(std::filesystem::exists(draft(living)));
}

// A file that no game can have made is refused unread, even under a memory limit, and set aside once.
TEST_F(Saves, AMonstrousSaveIsRefusedAtOnceAndKept) {
  constexpr off_t kSize = off_t{5} << 30;
  ASSERT_FALSE(WriteFileSafely(FileOf("player"), ""));
  std::filesystem::resize_file(FileOf("player"), kSize);
  // Drops the data held in memory, so the child's first Get has to go to the file.
  PlayerData::Unload();
  if (::fork() == 0) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Left out under the sanitizers, which reserve far more address space than 3 GiB for
    // themselves.
    const rlimit limit{rlim_t{3} << 30, rlim_t{3} << 30};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
    bool fine = true;
    for (int get = 0; get < 5; ++get) fine &= PlayerData::Get().IsNewGame();
    // Five calls to Get may log one message between them, so the refusal must not be repeated.
    fine &= log.TakeErrors("Error Loading Data player: it is larger than any save") == 1;
    ::_exit(fine && log.TakeErrors() == 0 ? 0 : 1);
  }
  int status = 0;
  ::wait(&status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(std::filesystem::exists(FileOf("player")));
  EXPECT_EQ(std::filesystem::file_size(FileOf("player").concat(".damaged")), kSize);
}

TEST_F(Saves, AnInvalidNameTouchesNothing) {
  ASSERT_FALSE(WriteFileSafely(FileOf("a.b"), "kept"));
  // The explicit length keeps the zero byte inside the last name. "a.b" exists on disk, so
  // overwriting or deleting it would be noticed.
  for (const std::string& name : std::vector<std::string>{"", " \t", "a.b", "../up", "a/b", {"a\0b", 3}}) {
    EXPECT_FALSE(TheGame::Get()->Save(name) || TheGame::Load(name) || TheGame::NewGame(name, "Field"))
        << name;
    TheGame::DeleteGame(name);
  }
  EXPECT_EQ(ReadFile(FileOf("a.b")), "kept");
  EXPECT_EQ(PlayerData::GetLastSave(), "player");
}

TEST_F(Saves, OnlyWhatWouldBreakPlayIsMendedAndUnknownIdsAreKept) {
  PlayerData& data = PlayerData::Get();
  data.day = INT32_MIN;
  data.day_time = NAN;
  data.AddDroppedItem("wood", "Field", {INFINITY, 0, 0}, 1, 0);
  data.AddDroppedItem("wood", "Field", kZero, -3, 0);
  data.AddDroppedItem("unicorn", "Field", kZero, 1, NAN, "kept");
  data.AddConstruction("chest", "Field", kZero, Quat(NAN, 0, 0, 0), 0);
  data.GetInventory(InventoryType::Storage, "chest")->AddItem("unicorn", INT32_MAX, 0, "horn");
  data.SetCustomFloat("fire", NAN);
  data.SetCustomFloat("far", -INFINITY);
  SaveAndLoad();

  PlayerData& loaded = PlayerData::Get();
  // Two frames run after the load, about 0.04 game hours, hence the tolerance.
  EXPECT_NEAR(loaded.day_time, 6, 0.1f);
  EXPECT_EQ(loaded.day, 1);
  // The infinite position and the negative quantity each cost an item its place, while the unknown
  // id survives with its durability mended to 0.
  EXPECT_EQ(loaded.dropped_items.size(), 1);
  EXPECT_EQ(loaded.GetDroppedItem("kept")->durability, 0);
  EXPECT_EQ(begin(loaded.built_constructions)->second.rot, kNoRotation);
  EXPECT_TRUE(InventoryData::Get(InventoryType::Storage, "chest")->HasItem("unicorn", INT32_MAX));
  EXPECT_FALSE(loaded.unique_floats.Contains("fire"));
  EXPECT_EQ(loaded.GetCustomFloat("far"), -INFINITY);
}

}  // namespace

}  // namespace vornly::testing
