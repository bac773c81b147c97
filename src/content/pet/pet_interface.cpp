/*
 * Builds the pet scene's canvas: the talking panel with its bottom menu and games column, and the
 * voice and rating dialogs, which start hidden. One controller on the canvas ties them together:
 * the builders store their panels in it, and most buttons call its methods. Clicks look up the
 * controller's members when they happen, so a button may be built before the panel it opens. Tools
 * are added afterwards to the talking panel that the controller holds.
 */
#include "content/pet/pet_interface.h"

#include "app/shell/ui_position.h"
#include "content/kit/dialog.h"
#include "content/kit/grid.h"
#include "content/pet/animal_choice.h"
#include "content/pet/voices.h"
#include "engine/host/screen.h"
#include "engine/scene/scenes.h"

namespace vornly::content {
namespace {

using namespace app;
using namespace kit;

// A button to be: the name serves as both object name and caption, and the action runs on a click.
struct MenuEntry {
  const char *name, *icon;
  Color color;
  std::function<void()> action;
};

void AddMenu(Object& bar, UIMainScene& scene, float side, float gap, const std::vector<MenuEntry>& entries) {
  // The row is sized by the number of entries. The bottom bar's five take 5 * 66 + 4 * 20 = 410 of
  // its 480 units.
  const Grid row = Row(static_cast<int>(entries.size()), Vec2{side}, gap, Anchor::kTop);
  for (int i = 0; const MenuEntry& entry : entries) {
    AddIconButton(bar, entry.name, entry.icon, row[i++], {entry.color, entry.name})
        .Clicked.Add(&scene, entry.action);
  }
}

/// The way into each mini-game whose scenes this build has.
void AddGamesColumn(Object& panel, UIMainScene& scene) {
  std::vector<MenuEntry> games;
  if (Scenes::Exists("PuzzleMenu"))
    games.push_back({"Puzzle", "extension", kSky, [&scene] { scene.SmallGames(); }});
  if (Scenes::Exists("SelectScene"))
    games.push_back({"Runner", "directions_run", kOrange, [&scene] { scene.RunnerGames(); }});
  if (Scenes::Exists("Meadow"))
    games.push_back({"Craft", "handyman", kGreen, [&scene] { scene.ChangeScene("Meadow"); }});

  // Counted after the checks above, so a game left out leaves no hole in the column.
  const Grid column = Column(static_cast<int>(games.size()), Vec2{64}, 34, Anchor::kTopRight, {14, 96});
  for (int i = 0; const MenuEntry& game : games) {
    AddIconButton(panel, game.name, game.icon, column[i++], {game.color, game.name})
        .Clicked.Add(&scene, game.action);
  }
}

void AddTalkingPanel(Object& canvas, UIMainScene& scene, const Elsewhere& elsewhere) {
  Object& panel = AddGroup(canvas, "TalkingPanel");
  // AddTool puts its buttons on this panel, so it has to be set before the first tool is added.
  scene.TalkingPanel = panel;

  Object& bottom = AddGroup(panel, "BottomBar", At(Anchor::kBottom, {}, {480, 96}));
  auto& position = bottom.Add<UIPosition>();
  position.CurrentUIType = UIType::CanvasUI;
  position.ContainerCanvasUI = bottom.Get<Element>();
  // Pixels turned into canvas units: at 2 pixels per unit, a screen 1080 wide counts as 540.
  position.PortraitRect = Vec2(Screen::Size()) / Canvas::PixelsPerUnit();
  // Lifts the bar clear of the banner at the bottom of the screen.
  position.Offset.y = kBannerHeight + 52;

  // A copy for the click handler to own, as `elsewhere` is only a reference and may be gone by the
  // time of the click.
  const std::string other = elsewhere.scene;
  AddMenu(bottom, scene, 66, 20,
          {
              {"Voice", "record_voice_over", kOrange, [&scene] { scene.MixSet->ShowPanel(); }},
              {"Walk", "directions_walk", kGreen, [&scene] { scene.GoWalkState(); }},
              {"Animals", "pets", kOrange, [&scene] { scene.ChangeScene(kAnimalChoiceScene); }},
              {elsewhere.label, elsewhere.icon, kGreen, [&scene, other] { scene.ChangeScene(other); }},
              {"Rate", "star", kSky, [&scene] { scene.ShowRatePanel(); }},
          });
  AddGamesColumn(panel, scene);
}

UIMixer& AddVoicePanel(Object& canvas) {
  // Matched to the presets by place, so the two lists have to keep the same order. More icons than
  // presets will not compile; fewer would leave null pointers at the end.
  static constexpr std::array<const char*, kVoicePresets.size()> kIcons{"face",
                                                                        "smart_toy",
                                                                        "sentiment_very_dissatisfied",
                                                                        "child_care",
                                                                        "south",
                                                                        "height",
                                                                        "graphic_eq",
                                                                        "nights_stay",
                                                                        "terrain",
                                                                        "pest_control_rodent"};
  // On the canvas rather than in the dialog, so the mixer stays active while its panel is hidden.
  auto& mixer = canvas.Add<UIMixer>();
  const Dialog dialog = AddDialog(canvas, "MixerPanel", "Voices", {424, 470});
  mixer.MixerPanel = dialog.root;
  mixer.HideAds = true;
  dialog.close->Clicked.Add(&mixer, &UIMixer::HidePanel);

  auto& group = dialog.body.Add<ToggleGroup>();
  // Two by five cells, just enough for ten presets; two of 186 and the gap of 10 come to 382 of
  // the dialog's 424 units.
  const Grid grid{2, 5, {186, 56}, {10, 10}, Anchor::kTop, {0, 4}};
  for (size_t i = 0; i < kVoicePresets.size(); ++i) {
    const std::string preset(kVoicePresets[i]);
    // Group, toggle and preset share the index `i`.
    mixer.Group[i] = &VoiceGroup(preset);
    mixer.PresetToggles[i] = AddChoice(dialog.body, preset, preset, kIcons[i], grid[i], &group);
    mixer.PresetToggles[i]->Changed.Add(&mixer, [&mixer, preset](bool on) {
      // A choice also reports being switched off, as when another in the group takes over; only
      // the one switched on picks a voice.
      if (on) mixer.ChangedToggle(preset);
    });
  }

  AddIcon(dialog.body, "volume_down", At(Anchor::kBottomLeft, {20, 32}, 34));
  AddIcon(dialog.body, "volume_up", At(Anchor::kBottomRight, {-20, 32}, 34));
  mixer.VolumeSlider = AddSlider(dialog.body, "Volume", At(Anchor::kBottom, {0, 32}, {290, 44}));
  // Not centred on zero, which lies 20 / 35, or about 57%, of the way along.
  mixer.VolumeSlider->min = -20;
  mixer.VolumeSlider->max = 15;
  mixer.VolumeSlider->Changed.Add(&mixer, [&mixer](float) { mixer.OnVolumeChanged(); });
  dialog.root.SetActive(false);
  return mixer;
}

Object& AddRatePanel(Object& canvas, UIMainScene& scene) {
  const Dialog dialog = AddDialog(canvas, "RatePanel", "Do you like me?", {400, 400});
  AddPicture(dialog.body, "Fox", "Portraits/Fox", Inside(Anchor::kTop, {}, {180, 180}));
  const Grid stars = Row(5, {52, 52}, 4, Anchor::kBottom, {0, 88});
  // The stars are only a picture and take no clicks; the two buttons below carry the answer.
  for (int i = 0; i < 5; ++i) {
    Icon& star = AddIcon(dialog.body, "star", stars[i], kGold);
    star.outline_width = 2;
    star.outline_color = Deep(kGold);
  }
  const Grid buttons = Row(2, {168, 60}, 16, Anchor::kBottom, {0, 8});
  AddTextButton(dialog.body, "Later", "Later", buttons[0], {kSky})
      .Clicked.Add(&scene, &UIMainScene::CloseRatePanel);
  AddTextButton(dialog.body, "RateNow", "Rate us", buttons[1], {kGreen})
      .Clicked.Add(&scene, &UIMainScene::Rate);
  dialog.close->Clicked.Add(&scene, &UIMainScene::CloseRatePanel);
  // Hidden last, once everything in it is built and connected.
  dialog.root.SetActive(false);
  return dialog.root;
}

}  // namespace

// Call it after AddPetInterface, which makes the panel it adds to. `slot` runs from 0 to 3.
Button& AddTool(UIMainScene& scene, int slot, std::string name, std::string icon, Color color) {
  constexpr int kTools = 4;
  // Always laid out for four, however many are used, so a tool keeps its place whether or not the
  // others are there. Each slot is 60 + 34 = 94 units below the last.
  const Grid column = Column(kTools, Vec2{60}, 34, Anchor::kTopLeft, {16, 96});
  // Copied first, because `name` is moved from in the same call that needs the caption.
  const std::string caption = name;
  return AddIconButton(*scene.TalkingPanel, std::move(name), std::move(icon), column[slot],
                       {.color = color, .caption = caption});
}

UIMainScene& AddPetInterface(const Elsewhere& elsewhere) {
  Object& canvas = AddCanvas();
  auto& scene = canvas.Add<UIMainScene>();
  AddTalkingPanel(canvas, scene, elsewhere);
  // The "Voice" button already refers to this member, but reads it only when clicked.
  scene.MixSet = AddVoicePanel(canvas);
  scene.RatePanel = AddRatePanel(canvas, scene);
  return scene;
}

}  // namespace vornly::content
