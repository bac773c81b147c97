#pragma once

#include "engine/core/file.h"
#include "engine/physics/queries.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "plays/play_test.h"
#include "runner/core/tags.h"
#include "runner/player/player_controller.h"

namespace vornly::testing {

/// A road scene, past the tutorial, with a player that the test can steer by its keys.
inline constexpr const char* kRoads[] = {"Scene_TrainWayRunner_Block", "Scene_OneWayRoadForest",
                                         "Scene_OneWayRoad"};

class RoadTest : public PlayTest {
 protected:
  void Start(const std::string& road, const std::string& settings = R"({"tutorials": 2})") {
    ASSERT_FALSE(WriteFileSafely(data_folder.path() / "settings.json", settings));
    Launch(road);
    Wait(0.1f);
  }

  static runner::PlayerController& Player() {
    return *Ref(FindWithTag(runner::kPlayerTag))->Get<runner::PlayerController>();
  }
  static bool IsDown() {
    const runner::PlayerStates state = Player().CurrentState;
    return state == runner::PlayerStates::PlayerDead || state == runner::PlayerStates::Idle;
  }

  /// What lies ahead in a lane, as the player would see it: rays at the feet, the middle and the head.
  struct Ahead {
    float feet = Physics::kAnyDistance, middle = Physics::kAnyDistance, head = Physics::kAnyDistance,
          breakable = Physics::kAnyDistance;
    float Nearest() const { return std::min({feet, middle, head, breakable}); }
  };

  static Ahead Look(float x) {
    const Vec3 from{x, 0, Player().object().position().z + 0.8f};
    Ahead ahead;
    for (float Ahead::*ray : {&Ahead::feet, &Ahead::middle, &Ahead::head}) {
      const float height = ray == &Ahead::feet ? 0.3f : ray == &Ahead::middle ? 1.1f : 1.95f;
      for (const Hit& hit : Physics::RayCastAll({from + Vec3{0, height, 0}, kForward}, 60)) {
        const std::string& tag = hit.object().tag;
        if (runner::TagHas(tag, "Barrel") || runner::TagHas(tag, "Pots")) {
          ahead.breakable = std::min(ahead.breakable, hit.distance);
        } else if (runner::TagHas(tag, "Obstacle") || runner::TagHas(tag, "MoveCar")) {
          ahead.*ray = std::min(ahead.*ray, hit.distance);
        }
      }
    }
    return ahead;
  }

  /// One decision a frame, made only from what the player can see, and acted on through its keys.
  void Autopilot() {
    runner::PlayerController& player = Player();
    if (player.CurrentState != runner::PlayerStates::PlayerAlive) return;
    const int lane = static_cast<int>(player.currentLane);
    const float pace = 20 * Time::Scale();  // units a second
    const Ahead here = Look(player.LanesPositions[lane]);
    // Another lane that is clear for longer is the easiest way through.
    const bool passable = here.middle > here.Nearest() + 1;  // by a jump or a roll
    if (std::min(here.middle, here.breakable + 12) < pace * 1.8f &&
        (!passable || here.Nearest() > pace * 0.8f)) {
      int best = lane;
      float room = std::min(here.middle, here.breakable + 12);
      for (const int other : {lane - 1, lane + 1, lane - 2, lane + 2}) {
        if (other < 0 || other > 2) continue;
        // On the way to a far lane, the middle one must be passable for now.
        if (std::abs(other - lane) == 2 && Look(player.LanesPositions[1]).Nearest() < pace * 0.7f) continue;
        const Ahead there = Look(player.LanesPositions[other]);
        // What could be jumped or rolled under cannot be, straight after the move.
        const float near = there.Nearest() < pace * 0.7f ? there.Nearest() : Physics::kAnyDistance;
        const float reach = std::min({there.middle, there.breakable + 12, near});
        if (reach > room + 8) best = other, room = reach;
      }
      if (best != lane) return Press(best < lane ? Key::Left : Key::Right);
    }
    if (here.breakable < pace * 0.9f && here.breakable < here.Nearest() + 0.01f &&
        Time::Now() > next_throw_) {
      next_throw_ = Time::Now() + 0.6f;
      ++throws;
      return Act("tap Throw", [&] { Tap("Throw"); });
    }
    // A key pressed twice would be a second jump or roll: press once, then wait for it to play out.
    const bool running = player.playerAnimator && player.playerAnimator->IsIn("Run");
    if (!player.controller->is_grounded() || !running || Time::Now() < next_move_) return;
    if (here.feet < pace * 0.42f && here.head > here.feet + 2) {
      next_move_ = Time::Now() + 0.5f;
      return Press(Key::Space, 0.1f);
    }
    if (here.head < pace * 0.45f && here.feet > here.head + 2) {
      next_move_ = Time::Now() + 0.5f;
      Press(Key::Down);
    }
  }

  float next_throw_ = 0, next_move_ = 0;
  int throws = 0;  // balls the autopilot has thrown

  /// Keeps what the autopilot does as lines of a driver's script, which play the same run again.
  std::string recording;
  int frames_since_action_ = 0;

  void Act(const std::string& line, const std::function<void()>& act) {
    if (frames_since_action_ > 0) recording += fmt::format("wait {:.6f}\n", frames_since_action_ / 45.0);
    recording += line + "\n";
    frames_since_action_ = 0;
    act();
  }
  void Press(Key key, float seconds = 0) {
    const char* name = key == Key::Left    ? "Left"
                       : key == Key::Right ? "Right"
                       : key == Key::Space ? "Space"
                                           : "Down";
    Act(seconds > 0 ? fmt::format("key {} {}", name, seconds) : fmt::format("key {}", name),
        [&] { driver->PressKey(key, seconds); });
  }

  /// Runs with the autopilot, and answers the seconds survived.
  float RunFor(float seconds) {
    const int frames = static_cast<int>(seconds * 45);
    for (int frame = 0; frame < frames; ++frame) {
      if (IsDown()) return frame / 45.f;
      Autopilot();
      driver->RunFrames(1);
      ++frames_since_action_;
    }
    return seconds;
  }
};

}  // namespace vornly::testing
