/*
 * Builds the menu where the player picks a picture and sets the volumes. The canvas holds a
 * `UIDragMenu` and its two audio sources, one for music and one for sounds. Each card, slider and
 * the home button report to that menu, so it is added before them.
 */
#include "app/puzzle/ui_drag_menu.h"
#include "content/kit/controls.h"
#include "content/kit/grid.h"
#include "content/puzzle/puzzle_content.h"
#include "engine/scene/scenes.h"

namespace vornly::content {
namespace {

using namespace DDP;
using namespace kit;

// Keep it even: the shelf has two columns and half as many rows, so 6 gives 2 by 3, while 7 would
// leave one card without a cell.
constexpr int kPictures = 6;

void AddPictures(Object& canvas, UIDragMenu& menu) {
  const Grid grid{2, kPictures / 2, {164, 164}, {18, 14}, Anchor::kCenter};
  Object& shelf = AddGroup(canvas, "Pictures", Centered(grid.size(), {0, 40}));
  for (int i = 0; i < kPictures; ++i) {
    // Counts from 1. The same name finds the texture and tells `EnterGame` which picture was
    // picked, so `Puzzle_1` has to mean the same in both.
    const std::string name = fmt::format("Puzzle_{}", i + 1);
    Object& card = AddPanel(shelf, name, grid[i]);
    AddPicture(card, "Picture", "PuzzleTexture/" + name, Stretched(8));
    MakeButton(card, /*silent=*/true).Clicked.Add(&menu, [&menu, name] { menu.EnterGame(name); });
  }
}

void AddVolumes(Object& canvas, UIDragMenu& menu) {
  // Left to right from the centre, the controls span -208 to -172, -168 to -8, 6 to 42 and 46 to
  // 206, which fits the panel's half width of 220.
  Object& panel = AddPanel(canvas, "Volumes", Inside(Anchor::kBottom, {0, kBannerHeight + 26}, {440, 72}));
  menu.MusicSprites = {"music_note", "music_off"};
  menu.MusicButton = AddIcon(panel, "music_note", Centered({36, 36}, {-190, 0}));
  menu.MusicSlider = AddSlider(panel, "Music", Centered({160, 48}, {-88, 0}));
  menu.MusicSlider->Changed.Add(&menu, &UIDragMenu::OnMusicValueChanged);
  menu.SoundSprites = {"volume_up", "volume_off"};
  menu.SoundButton = AddIcon(panel, "volume_up", Centered({36, 36}, {24, 0}));
  menu.SoundSlider = AddSlider(panel, "Sound", Centered({160, 48}, {126, 0}), kSky);
  menu.SoundSlider->Changed.Add(&menu, &UIDragMenu::OnSoundValueChanged);
}

void BuildMenu() {
  Object& canvas = AddCanvas();
  // Stretched without its own proportions, so that the cloth leaves no bare edges on any screen
  // shape.
  AddPicture(canvas, "Cloth", "Puzzle/Cloth", Stretched()).keep_aspect = false;
  auto& menu = canvas.Add<UIDragMenu>();
  menu.ClickClip = AudioClip::Load("Sounds/Click");
  menu.SoundAudio = canvas.Add<AudioSource>();
  menu.MusicAudio = canvas.Add<AudioSource>();
  menu.MusicAudio->clip = AudioClip::Load("Music/Puzzle");
  menu.MusicAudio->loop = menu.MusicAudio->play_on_enable = true;

  AddHeadline(canvas, "Title", "Pick a picture", Inside(Anchor::kTop, {0, 20}, {310, 56}), 38, Deep(kSky));
  AddIconButton(canvas, "Back", "home", Inside(Anchor::kTopLeft, {14, 18}, {60, 60}),
                {.color = kOrange, .silent = true})
      .Clicked.Add(&menu, &UIDragMenu::ExitGame);
  AddPictures(canvas, menu);
  AddVolumes(canvas, menu);
}

}  // namespace

void RegisterPuzzleMenu() { Scenes::Register({"PuzzleMenu", BuildMenu}); }

}  // namespace vornly::content
