#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/ui/canvas.h"

namespace vornly::QuarrowEngine {

class GameOverPanel;
class PausePanel;

/// The root of the crafting game's interface, on its canvas.
class TheUI : public Component {
 public:
  Ref<PausePanel> pause_panel;
  Ref<GameOverPanel> game_over_panel;
  Asset<AudioClip> ui_sound;
  Color filter_red, filter_yellow;  // over what is spoiling, or missing from a recipe

  static TheUI* Get() { return _instance; }

  void ShowGameOver();
  void OnClickPause();

  /// Objects in the world cannot be tapped.
  bool IsBlockingPanelOpened() const;
  /// The player cannot be steered either.
  bool IsFullPanelOpened() const;

  Vec2 ScreenPointToCanvasPos(Vec2 pos) const { return canvas->element().ScreenToLocal(pos); }
  /// The screen, in pixels.
  Rect GetScreenRect() const { return canvas->element().ScreenRect(); }
  Vec2 WorldToCanvasPos(Vec3 world) const { return ScreenPointToCanvasPos(canvas->WorldToScreen(world)); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  /// Hides the chest and reading panels; false when none was open.
  bool ClosePanels(int player_id);

  static inline Ref<TheUI> _instance;

  Ref<Canvas> canvas;
};

}  // namespace vornly::QuarrowEngine
