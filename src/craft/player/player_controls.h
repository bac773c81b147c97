/*
 * Holds one player's key bindings and answers what they are doing. Directions are stored by
 * OnFrame and stay the same until it runs again, while the IsPress methods ask Input directly with
 * the bound key. Menu and UI directions pass through a Latch, which turns a held direction into a
 * single push.
 */
#pragma once

#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace vornly::QuarrowEngine {

/// One player's keys, read once a frame. Nothing else in the crafting game steers by the keyboard.
class PlayerControls : public Component {
 public:
  // Looked up by Get; the lowest number also decides which controls GetFirst returns.
  int player_id = 0;
  Key action_key = Key::Space;
  Key attack_key = Key::LeftShift;
  Key jump_key = Key::LeftControl;
  Key cam_rotate_left = Key::Q;
  Key cam_rotate_right = Key::E;
  Key craft_key = Key::C;
  // Shares its default key with menu_accept, as ui_cancel does with menu_cancel, so one press of
  // Return answers true to both queries.
  Key ui_select = Key::Return;
  Key ui_use = Key::RightShift;
  Key ui_cancel = Key::Backspace;
  Key menu_accept = Key::Return;
  Key menu_cancel = Key::Backspace;
  Key menu_pause = Key::Escape;
  // While false, GetFreelook stays zero and the arrows serve only the menus and the UI.
  bool gamepad_controls = false;  // a phone switches it off on creation

  static PlayerControls* Get(int player_id);
  /// The one with the lowest number.
  static PlayerControls* GetFirst();
  static const Registry<PlayerControls>& GetAll();
  static bool IsAnyGamePad();

  bool IsGamePad() const { return gamepad_controls; }
  /// x is right and z is forward; no longer than 1.
  Vec3 GetMove() const { return move; }
  // The 0.1 is a dead zone on the clamped length; one held letter key already gives 1.
  bool IsMoving() const { return Length(move) > 0.1f; }
  Vec2 GetFreelook() const { return freelook; }
  float GetRotateCam() const { return rotate_cam; }

  bool IsPressAction() const { return Input::WasPressed(action_key); }
  bool IsPressAttack() const { return Input::WasPressed(attack_key); }
  bool IsPressJump() const { return Input::WasPressed(jump_key); }
  bool IsPressCraft() const { return Input::WasPressed(craft_key); }
  bool IsPressMenuAccept() const { return Input::WasPressed(menu_accept); }
  bool IsPressMenuCancel() const { return Input::WasPressed(menu_cancel); }
  bool IsPressPause() const { return Input::WasPressed(menu_pause); }
  bool IsPressUISelect() const { return Input::WasPressed(ui_select); }
  bool IsPressUIUse() const { return Input::WasPressed(ui_use); }
  bool IsPressUICancel() const { return Input::WasPressed(ui_cancel); }

  // These hold only in the frame that a direction is first pushed.

  Vec2 GetUIMove() const { return ui_move.pushed; }
  // Tests the length, so a diagonal counts once here, though Right and Up pushed in the same frame
  // give (1, 1) and satisfy both of those queries.
  bool IsUIPressAny() const { return Length(ui_move.pushed) > 0.5f; }
  bool IsUIPressLeft() const { return ui_move.pushed.x < -0.5f; }
  bool IsUIPressRight() const { return ui_move.pushed.x > 0.5f; }
  bool IsUIPressUp() const { return ui_move.pushed.y > 0.5f; }
  bool IsUIPressDown() const { return ui_move.pushed.y < -0.5f; }
  Vec2 GetMenuMove() const { return menu_move.pushed; }
  bool IsMenuPressLeft() const { return menu_move.pushed.x < -0.5f; }
  bool IsMenuPressRight() const { return menu_move.pushed.x > 0.5f; }
  bool IsMenuPressUp() const { return menu_move.pushed.y > 0.5f; }
  bool IsMenuPressDown() const { return menu_move.pushed.y < -0.5f; }

 private:
  // Remembers whether the direction was already held, so `pushed` is non-zero for one frame and a
  // menu moves one step for each push.
  struct Latch {
    Vec2 pushed{};
    bool held = false;

    void Read(Vec2 direction);
  };

  void OnCreate() override;
  void OnFrame() override;

  Vec3 move{};
  Vec2 freelook{};
  float rotate_cam = 0;
  // Kept apart because menu_move listens to letters and arrows and ui_move to arrows alone; a held
  // letter must not swallow an arrow push meant for the UI.
  Latch menu_move, ui_move;
};

}  // namespace vornly::QuarrowEngine
