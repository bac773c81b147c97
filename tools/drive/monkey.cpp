/*
 * Drives the game with random actions until a span of unscaled time has passed. The clock is read
 * between actions, so the last action and its pause may run over.
 */
#include "drive/monkey.h"

#include "drive/targets.h"
#include "engine/core/random.h"
#include "engine/host/screen.h"
#include "engine/scene/time.h"

namespace vornly::drive {
namespace {

Vec2 Anywhere(Random& random) { return Vec2{random.Value(), random.Value()} * Vec2(Screen::Size() - 1); }

void Act(Driver& driver, Random& random) {
  const float choice = random.Value();
  const float seconds = random.Range(0.05f, 0.8f);
  const Vec2 spot = Anywhere(random);

  // The odds are 30% for a listed target, 30% for a tap anywhere, 20% for a drag, 7% for a pinch
  // and 13% for a key.
  if (choice < 0.3f) {
    const std::vector<Target> targets = ListTargets();
    driver.Tap(targets.empty() ? spot : random.Pick(targets).position);
  } else if (choice < 0.6f) {
    driver.Tap(spot);
  } else if (choice < 0.8f) {
    driver.Drag(spot, Anywhere(random), seconds);
  } else if (choice < 0.87f) {
    const Vec2 middle = Vec2(Screen::Size()) * 0.5f;
    // The first finger starts at `spot`, the second at its mirror image through the middle: on an
    // 800 by 600 screen (500, 350) pairs with (300, 250).
    driver.Pinch(middle, spot - middle, Anywhere(random) - middle, seconds);
  } else {
    driver.PressKey(static_cast<Key>(random.Range(0, static_cast<int>(Key::Count))), seconds);
  }
}

}  // namespace

void RunMonkey(Driver& driver, float seconds) {
  Random random = Random::Fresh();
  const double end = Time::UnscaledNow() + seconds;
  while (Time::UnscaledNow() < end) {
    Act(driver, random);
    driver.Wait(random.Range(0.f, 0.3f));
  }
}

}  // namespace vornly::drive
