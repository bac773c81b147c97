/*
 * Counts how often routines and delayed calls run while their owner is disabled, deactivated or
 * destroyed. The fixture holds the owner and the count, which routines take by reference and so
 * keep changing after the call that started them.
 */
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace vornly::testing {
namespace {

class Owner : public Component {};

Routine CountSeconds(int& count) {
  for (;;) {
    ++count;
    co_await Seconds(1);
  }
}

class RoutineTest : public EngineTest {
 protected:
  Owner& owner = Object::Create("owner").Add<Owner>();
  int count = 0;
};

TEST_F(RoutineTest, RunsAtOnceAndOutlivesDisablingButNotDeactivating) {
  owner.StartRoutine(CountSeconds(count));
  EXPECT_EQ(count, 1);
  owner.SetEnabled(false);
  RunSeconds(2);
  EXPECT_EQ(count, 3);

  // Stopped time adds nothing to the count, and switching the object off and on does not bring the
  // routine back.
  Time::SetScale(0);
  RunSeconds(2);
  Time::SetScale(1);
  owner.object().SetActive(false);
  owner.object().SetActive(true);
  RunSeconds(2);
  EXPECT_EQ(count, 3);
}

Routine DieHalfway(Owner& owner, int& count) {
  co_await NextFrame();
  owner.object().DestroyNow();
  // Still runs, since the body goes on to its next co_await; nothing after that does, so the count
  // stays 1.
  ++count;
  co_await NextFrame();
  ++count;
}

Routine Nest(Owner& owner, int& count) {
  co_await EndOfFrame();
  co_await DieHalfway(owner, count);
  ++count;
}

TEST_F(RoutineTest, ANestedRoutineMayDestroyItsOwner) {
  owner.StartRoutine(Nest(owner, count));
  RunFrames(5);
  EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, DelayedCallsEndOnlyByNameOrWithTheirOwner) {
  // The first tick comes after 2 seconds and the rest 1 apart, so 4 seconds hold those at 2, 3 and
  // 4.
  owner.ScheduleRepeating("tick", 2, 1, [&] { ++count; });
  owner.Schedule("never", 1, [] { FAIL(); });
  owner.Cancel("never");
  owner.object().SetActive(false);
  RunSeconds(4);
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(owner.IsScheduled("tick"));

  owner.Destroy();
  RunSeconds(2);
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace vornly::testing
