/*
 * Puts the whole crafting interface together under one template. TheUI sits on the root and is
 * what the pause button and the pause menu both call. The order of building counts: the item
 * panels and the tooltip search for earlier parts by name, so the crafting panels come before the
 * item panels, and the tooltip after the whole HUD.
 */
#include "content/craft/ui/interface.h"

#include "content/craft/ui/parts.h"
#include "craft/ui/menus/black_panel.h"
#include "craft/ui/the_ui.h"

namespace vornly::content {
namespace {

using namespace craft_ui;

/// A colour that creeps in from the edges of the screen.
UIPanel& AddVignette(Object& hud, std::string name, Color color, float alpha = 0.24f) {
  Object& rim = AddGroup(hud, std::move(name));
  // Each band reaches 20 past the screen, so 20 of its outline is out of sight and 10, 22 or 38
  // shows. Where the three overlap, at the very edge, the colour is strongest.
  for (float width : {10, 22, 38})
    AddDecoration(rim, "Band", Stretched(-20), kClear, 70).outline = {20 + width, color.WithAlpha(alpha)};
  return rim.Add<UIPanel>();
}

void AddHud(TheUI& ui) {
  auto& hud = AddGroup(ui.object(), "Gameplay").Add<PlayerUI>();
  // A frosty blue, which shows on a sunny meadow as well as on snow.
  hud.cold_fx = AddVignette(hud.object(), "Cold", Color::Hex(0x6CC4FF), 0.3f);
  hud.damage_fx = AddVignette(hud.object(), "Damage", kRed);
  AddStatus(hud.object());
  AddIconButton(hud.object(), "Pause", "pause", Inside(Anchor::kTopRight, Vec2{kEdge}, {54, 54}),
                {.silent = true})
      .Clicked.Add(&ui, &TheUI::OnClickPause);
  AddCraftPanels(hud);
  AddItemPanels(hud.object());
}

void BuildInterface(Object& root) {
  root.SetLayer(kInterfaceLayer);
  root.Add<Element>();
  auto& canvas = root.Add<Canvas>();
  canvas.mode = Canvas::Mode::Camera;
  canvas.distance = 4;

  auto& ui = root.Add<TheUI>();
  ui.ui_sound = AudioClip::Load("Sounds/Click");
  ui.filter_red = kRed.WithAlpha(0.75f);
  ui.filter_yellow = kGold.WithAlpha(0.75f);
  AddHud(ui);
  AddTooltip(root);
  AddReaders(root);
  // The menu resumes through the same handler as the HUD's pause button.
  ui.pause_panel = AddPausePanel(root, [&ui] { ui.OnClickPause(); });
  ui.game_over_panel = AddGameOverPanel(root);

  // Reaches 2 past the screen on each side, so that no bright rim is left.
  Object& black = AddBox(root, "Black", Stretched(-2), Color::Hex(0x1B1410), 0).object();
  black.Add<BlackPanel>().display_speed = 2;
}

}  // namespace

void RegisterCraftInterface() {
  Template::Register("Craft/Interface", BuildInterface);
  RegisterWorldWidgets();
}

}  // namespace vornly::content
