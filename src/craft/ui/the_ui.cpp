/*
 * Ties the interface root to the state of the game. The pause panel is not opened by the key or
 * the button: these change the game, and `OnFrame` makes the panel follow. The other classes reach
 * the canvas and the questions about open panels through the instance set in `OnCreate`.
 */
#include "craft/ui/the_ui.h"

#include "craft/core/the_audio.h"
#include "craft/core/the_data.h"
#include "craft/core/the_game.h"
#include "craft/player/player_controls.h"
#include "craft/player/the_camera.h"
#include "craft/ui/items/storage_panel.h"
#include "craft/ui/menus/game_menus.h"
#include "craft/ui/menus/read_panel.h"
#include "craft/ui/player_ui.h"

namespace vornly::QuarrowEngine {

void TheUI::OnCreate() {
  _instance = this;
  canvas = object().Get<Canvas>();
}

void TheUI::OnStart() {
  canvas->camera = TheCamera::GetCamera();
  if (const Template& drag_fx = AssetData::Get().item_drag_fx) drag_fx.Instantiate(object().position());
  if (!object().GetInChildren<PlayerUI>(Search::All)) {
    Log::Error("The PlayerUI component is missing on the gameplay tab of the interface template");
  }
}

void TheUI::OnFrame() {
  TheGame& game = *TheGame::Get();
  // Runs before the keys are read, so a pause made below shows on the next frame.
  pause_panel->SetVisible(game.IsPausedByPlayer());
  for (const PlayerControls& controls : PlayerControls::GetAll()) {
    if (!controls.IsPressPause()) continue;
    // The key first closes what the player was looking at; the next press pauses.
    if (!game.IsPausedByPlayer() && ClosePanels(controls.player_id)) continue;
    game.IsPausedByPlayer() ? game.Unpause() : game.Pause();
  }
  // Acts only when focus and visibility disagree. While the pause panel is hidden and unfocused,
  // this return keeps the focus of other panels from being dropped every frame.
  if (!PlayerControls::IsAnyGamePad() || pause_panel->IsFocused() == pause_panel->IsVisible()) return;
  pause_panel->IsVisible() ? pause_panel->Focus() : UISlotPanel::UnfocusAll();
}

void TheUI::ShowGameOver() {
  // Selections are cancelled for every player, as the game ends for all of them.
  for (PlayerUI& hud : PlayerUI::GetAll()) hud.CancelSelection();
  game_over_panel->Show();
}

void TheUI::OnClickPause() {
  TheGame& game = *TheGame::Get();
  game.IsPaused() ? game.Unpause() : game.Pause();
  TheAudio::SFX("UI", ui_sound);
}

bool TheUI::ClosePanels(int player_id) {
  // Reading panels are closed whoever pressed, the chest only for `player_id`. One press closes
  // both, since the first result does not end the search.
  bool closed = ReadPanel::HideAll();
  if (StoragePanel* chest = StoragePanel::Get(player_id); chest && chest->IsVisible()) {
    chest->Hide();
    closed = true;
  }
  return closed;
}

bool TheUI::IsBlockingPanelOpened() const {
  // Wider than `IsFullPanelOpened`: whatever blocks steering also blocks tapping, but not the
  // reverse.
  return StoragePanel::IsAnyVisible() || ReadPanel::IsAnyVisible() || IsFullPanelOpened();
}

bool TheUI::IsFullPanelOpened() const { return pause_panel->IsVisible() || game_over_panel->IsVisible(); }

}  // namespace vornly::QuarrowEngine
