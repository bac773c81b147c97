/*
 * Registers what a runner can collect or throw: the coin, rows of it for the ground and for a
 * flight, the power-ups, the ball and the bursts of shards. RegisterPickupTemplates makes the coin
 * first, because the row builders copy its handle and instantiate it. The names must match the
 * lists in the header, by which the road scene finds them.
 */
#include "content/runner/road_pickups.h"

#include "content/kit/scenery.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "runner/pickups/coin_control.h"
#include "runner/pickups/shuriken_controller.h"
#include "runner/track/movers.h"

namespace vornly::content {
namespace {

using namespace runner;

constexpr float kLanes[] = {-3, 0, 3};
constexpr int kRowLength = 10;
constexpr float kCoinGap = 3;

void Spin(Object& object, float degrees) { object.Add<MoveAndRotate>().spin = {0, degrees, 0}; }

void BuildCoin(Object& coin) {
  coin.tag = "Coin";
  // The spin goes on the model and the trigger box on the root, so the box does not turn with the
  // coin.
  Spin(kit::AddProp(coin, "Runner/Coin", kZero, 0, 1.1f), 200);
  coin.Add<BoxCollider>().SetSize({1.2f, 1.4f, 1.2f}).SetTrigger(true);
  coin.Add<coinControl>();
}

/// Coins along a path of lane positions, hidden until the row picks which to show.
void CoinRow(Object& row, const Template& coin_template, const std::function<Vec3(int)>& place) {
  // The coins go into the component's list in path order, with index 0 nearest the row's origin.
  auto& show = row.Add<CoinRandomActivation>();
  row.Add<Destroyer>();
  for (int i = 0; i < kRowLength; ++i) {
    Object& coin = coin_template.Instantiate(&row, [&](Object& c) { c.SetLocalPosition(place(i)); });
    coin.SetActive(false);
    show.coins.emplace_back(coin);
  }
}

// The tag is not the template's name: JetPack carries FlyMode, Shoe carries JumpMode and Balls
// carries Projectile.
void PowerUp(Object& root, const char* tag, const char* model, float scale) {
  root.tag = tag;
  Spin(kit::AddProp(root, model, kZero, 0, scale), 120);
  root.Add<BoxCollider>().SetSize({1.8f, 2, 1.8f}).SetTrigger(true);
  root.Add<Destroyer>();
}

void Burst(Object& root, const char* model) {
  for (int i = 0; i < 4; ++i) {
    Object& piece = kit::AddProp(root, model, {0, 0.5f, 0}, i * 90.f, 0.9f);
    auto& flight = piece.Add<MoveAndRotate>();
    // The pieces leave on the diagonals, at 45, 135, 225 and 315 degrees. The turn is about the
    // upright axis, so the rise of 2.5 stays and the 3 forward splits into about 2.1 along x and
    // 2.1 along z.
    flight.velocity = Euler(0, i * 90.f + 45, 0) * Vec3{0, 2.5f, 3};
    flight.spin = {240, 0, 120};
  }
}

}  // namespace

void RegisterPickupTemplates() {
  const Template coin = Template::Register("Runner/Coin", BuildCoin);
  for (int lane = 0; lane < 3; ++lane) {
    Template::Register(fmt::format("Runner/Rows/Line{}", lane), [lane, coin](Object& row) {
      CoinRow(row, coin, [lane](int i) { return Vec3{kLanes[lane], 0, i * kCoinGap}; });
    });
  }
  Template::Register("Runner/Rows/Weave", [coin](Object& row) {
    // The sine keeps x between the outer lanes: coin 3 lies near 2.9 and coin 8 near -3.
    CoinRow(row, coin, [](int i) { return Vec3{kLanes[1] + 3 * std::sin(i * 0.6f), 0, i * kCoinGap}; });
  });
  Template::Register("Runner/Rows/Hop", [coin](Object& row) {
    CoinRow(row, coin, [](int i) {
      // i / 5 * 2 is 0 for the first five coins and 2 for the rest, so the row hops from the left
      // lane to the right. Within each five the heights run about 0, 0.84, 1.2, 0.86 and 0.03, one
      // arc.
      return Vec3{kLanes[i / 5 * 2], 1.2f * std::sin(i % 5 * 0.78f), i * kCoinGap};
    });
  });
  Template::Register("Runner/Rows/Either", [coin](Object& row) {
    // Here the two groups are hidden, not their coins, so activating one group shows its ten coins
    // together.
    auto& either = row.Add<RandomCoinActivation>();
    row.Add<Destroyer>();
    for (int side = 0; side < 2; ++side) {
      Object& group = row.AddChild(side ? "Right" : "Left");
      for (int i = 0; i < kRowLength; ++i)
        coin.Instantiate(&group).SetLocalPosition({kLanes[side * 2], 0, i * kCoinGap});
      group.SetActive(false);
      either.coinsGroup[side] = group;
    }
  });
  // Sky rows hang below their row, at the height of a flight.
  for (int lane = 0; lane < 3; ++lane) {
    Template::Register(fmt::format("Runner/SkyRows/Line{}", lane), [lane, coin](Object& row) {
      CoinRow(row, coin, [lane](int i) { return Vec3{kLanes[lane], -10.5f, i * 8.f}; });
    });
  }
  Template::Register("Runner/SkyRows/Weave", [coin](Object& row) {
    CoinRow(row, coin, [](int i) { return Vec3{3 * std::sin(i * 0.7f), -10.5f, i * 8.f}; });
  });

  Template::Register("Runner/Power/Magnet", [](Object& p) { PowerUp(p, "Magnet", "Runner/Magnet", 1.3f); });
  Template::Register("Runner/Power/Multiplier",
                     [](Object& p) { PowerUp(p, "Multiplier", "Runner/Multiplier", 1.2f); });
  Template::Register("Runner/Power/JetPack",
                     [](Object& p) { PowerUp(p, "FlyMode", "Runner/JetPack", 1.2f); });
  Template::Register("Runner/Power/Shoe", [](Object& p) { PowerUp(p, "JumpMode", "Runner/Shoe", 1.4f); });
  Template::Register("Runner/Power/Balls",
                     [](Object& p) { PowerUp(p, "Projectile", "Runner/BallBox", 1.1f); });

  Template::Register("Runner/Thrown", [](Object& ball) {
    ball.name = "Projectile";
    kit::AddProp(ball.AddChild("Spin"), "Runner/Ball", kZero, 0, 1.4f);
    auto& flight = ball.Add<ShurikenController>();
    flight.speed = 45;
    // Looked up inside the builder, since the burst is registered further down.
    flight.particalEffect = Template::Find("Runner/BarrelBurst");
  });
  Template::Register("Runner/BarrelBurst", [](Object& root) { Burst(root, "Runner/BarrelShards"); });
  Template::Register("Runner/PotBurst", [](Object& root) { Burst(root, "Runner/PotShards"); });
}

}  // namespace vornly::content
