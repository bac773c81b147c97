/*
 * Samples the keyboard each frame into movement, freelook, camera turn and menu directions, and
 * keeps a registry through which other code finds the controls by player number.
 */
#include "craft/player/player_controls.h"

#include "craft/core/the_game.h"

namespace vornly::QuarrowEngine {
namespace {

Registry<PlayerControls> controls;
Ref<PlayerControls> control_first;

float Axis(Key minus, Key plus) { return static_cast<float>(Input::IsHeld(plus) - Input::IsHeld(minus)); }

}  // namespace

PlayerControls* PlayerControls::Get(int player_id) {
  return controls.Find([player_id](const PlayerControls& keys) { return keys.player_id == player_id; });
}

PlayerControls* PlayerControls::GetFirst() { return control_first; }

const Registry<PlayerControls>& PlayerControls::GetAll() { return controls; }

bool PlayerControls::IsAnyGamePad() {
  return controls.Find(std::mem_fn(&PlayerControls::IsGamePad)) != nullptr;
}

void PlayerControls::OnCreate() {
  controls.Add(this);
  // Strictly lower, so on equal numbers the one created first stays.
  if (!control_first || player_id < control_first->player_id) control_first = this;
  if (TheGame::IsMobile()) gamepad_controls = false;
}

void PlayerControls::OnFrame() {
  const Vec2 letters{Axis(Key::A, Key::D), Axis(Key::S, Key::W)};
  const Vec2 arrows{Axis(Key::Left, Key::Right), Axis(Key::Down, Key::Up)};
  // Without the clamp W and D together would give length 1.41; they now give about 0.71 on each
  // axis.
  move = ClampLength(Vec3{letters.x, 0, letters.y}, 1);
  freelook = gamepad_controls ? ClampLength(arrows, 1) : Vec2{};
  rotate_cam = Axis(cam_rotate_left, cam_rotate_right);
  menu_move.Read(letters + arrows);
  ui_move.Read(arrows);
}

void PlayerControls::Latch::Read(Vec2 direction) {
  // A push needs a frame at rest before it: sliding from left to up without letting go reports
  // only the left.
  const bool was_held = std::exchange(held, Length(direction) > 0.5f);
  pushed = held && !was_held ? direction : Vec2{};
}

}  // namespace vornly::QuarrowEngine
