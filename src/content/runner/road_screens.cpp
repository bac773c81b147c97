/*
 * Builds the interface of a run on one canvas: counters, power bars, banners, the pause, continue
 * and end menus, the countdown and the tutorial. AddRoadScreens creates the screen controller
 * first, and the other builders store their labels, animators and roots in its fields, leaving
 * most of the pieces hidden until they are needed. Menu buttons go through Wire, which reports a
 * press to the controller by name, while the throw buttons call the input controller directly.
 */
#include "app/talk/player_type.h"
#include "content/kit/dialog.h"
#include "content/kit/grid.h"
#include "content/kit/scenery.h"
#include "content/runner/road_scene.h"
#include "content/runner/runner_character.h"
#include "content/runner/screen_pieces.h"
#include "engine/render/texture.h"
#include "runner/control/input_controller.h"
#include "runner/menu/total_coins.h"
#include "runner/menu/tutorials.h"
#include "runner/screens/count_down.h"
#include "runner/screens/game_end.h"
#include "runner/screens/ingame_ui_control.h"

namespace vornly::content {
namespace {

using namespace kit;
using namespace runner;

/// Buttons say what they do by their object's name.
Button& Wire(Button& button, Kelm_IngameUiControl& screen) {
  // The name is copied when the button is wired, so a later rename does not change what is
  // reported. It must match what OnButtonClick expects, while the caption is free: the button
  // named Home reads Map.
  button.Clicked.Add(&screen, [&screen, name = button.object().name] { screen.OnButtonClick(name); });
  return button;
}

struct Power {
  const char *name, *icon;
  Color color;
};

void AddPowerBars(Object& hud, Kelm_IngameUiControl& screen, ProgressBar& bars) {
  const Power kPowers[] = {{"Magnet", "attractions", kRed},
                           {"Multiplier", "star", Color::Hex(0x9B6BFF)},
                           {"JetPack", "rocket_launch", kSky},
                           {"Shoe", "directions_run", kGreen}};
  // Four rows of 44 with gaps of 8 take 200 in height, starting 150 below the top.
  const Grid column = Column(4, {150, 44}, 8, Anchor::kTopLeft, {12, 150});
  // This array, fills and kPowers are read with one index, so their orders must agree: entry 2 is
  // JetPack, the fly indicator and the fly-mode bar. They hold pointers to the fields, which lets
  // the loop below fill them.
  std::array<Ref<Object>*, 4> indicators{&screen.magnetIndicator, &screen.multiplierIndicator,
                                         &screen.playerInFlyIndicator, &screen.playerInJumpIndicator};
  std::array<Ref<Image>*, 4> fills{&bars.magnetProgressBar, &bars.multiplierProgressBar,
                                   &bars.flyModeProgressBar, &bars.jumpModeProgressbar};
  for (int i = 0; i < 4; ++i) {
    const Power& power = kPowers[i];
    Object& row = AddPanel(hud, power.name, column[i]);
    // Badge and icon share a centre, 4 + 36 / 2 = 8 + 28 / 2 = 22 from the left edge.
    AddDecoration(row, "Badge", Inside(Anchor::kLeft, {4, 0}, {36, 36}), power.color, 18);
    AddIcon(row, power.icon, Inside(Anchor::kLeft, {8, 0}, {28, 28}), kCream);
    Image& bar = AddProgressBar(row, "Bar", Inside(Anchor::kRight, {10, 0}, {92, 14}), power.color);
    *fills[i] = bar;
    *indicators[i] = row;
    // The fields keep their references, so the row can still be reached and shown once hidden.
    row.SetActive(false);
  }
}

void AddCounters(Object& hud, Kelm_IngameUiControl& screen) {
  Object& distance = AddPanel(hud, "Distance", Inside(Anchor::kTopLeft, {12, 24}, {176, 50}));
  AddIcon(distance, "flag", Inside(Anchor::kLeft, {10, 0}, {28, 28}), kOrange);
  screen.distanceCountText =
      AddLabel(distance, "Count", "000000", Inside(Anchor::kRight, {12, 0}, {116, 36}), 26);

  // The pause button takes up 12 to 70 from the right edge, so a margin of 84 leaves 14 between
  // them. The multiplier below uses the same margin and width to line up with this panel.
  Object& coins = AddPanel(hud, "Coins", Inside(Anchor::kTopRight, {84, 24}, {124, 50}));
  AddDecoration(coins, "Coin", Inside(Anchor::kLeft, {10, 0}, {28, 28}), kGold, 14);
  screen.coinsCountText = AddLabel(coins, "Count", "000", Inside(Anchor::kRight, {12, 0}, {70, 36}), 26);
  screen.multiplierCountText = &AddHeadline(
      hud, "Multiplier", "x 1", Inside(Anchor::kTopRight, {84, 80}, {124, 36}), 24, Deep(kOrange));

  Wire(AddIconButton(hud, "Pause", "pause", Inside(Anchor::kTopRight, {12, 20}, {58, 58}),
                     {.color = kSky, .silent = true}),
       screen);
}

void AddThrow(Object& hud, Kelm_IngameUiControl& screen) {
  // The margin includes kBannerHeight, so the button stands clear of a banner of that height at
  // the bottom.
  Button& ball = AddIconButton(hud, "Throw", "sports_baseball",
                               Inside(Anchor::kBottomRight, {18, kBannerHeight + 30}, {84, 84}),
                               {.color = kOrange, .caption = "Throw", .silent = true});
  ball.Clicked.Add(&screen, [] {
    // With no input controller in the scene, a press does nothing.
    if (InputController::Static) InputController::Static->ThrowShuriken();
  });
  // The balls left, on a badge at the button's shoulder.
  Image& badge =
      AddDecoration(ball.object(), "Badge", Inside(Anchor::kTopRight, {-10, -10}, {38, 38}), kCream, 19);
  badge.outline = {3, kOrange};
  screen.ProjectileCountText = AddLabel(badge.object(), "Left", "", Stretched(), 18);
}

void AddBanners(Object& hud, Kelm_IngameUiControl& screen) {
  Object& power = AddPanel(hud, "PowerBanner", At(Anchor::kTop, {0, -150}, {300, 56}), kSky);
  screen.powerUpIndicatorText = AddHeadline(power, "Text", "", Stretched(10), 26, Deep(kSky));
  // The two names are plain strings, so whatever plays them must spell them just so, the plural in
  // the second included.
  screen.powerIndicatorAnim = AddBannerAnimator(power, "ShowPowerUp", "HidePowerUps");

  // At 56 tall and 65 below the power banner, it leaves 9 between them, so both can show at once.
  Object& mission = AddPanel(hud, "MissionBanner", At(Anchor::kTop, {0, -215}, {380, 56}), kGreen);
  screen.missionCompletedText = AddHeadline(mission, "Text", "", Stretched(10), 22, Deep(kGreen));
  screen.moveIndicatorAnim = AddBannerAnimator(mission, "NewPosition", "Previous");
}

/// It shows two seconds into the scene, while the countdown or the first runs' lesson is still up, so it
/// stands apart from the run's screen, which waits for them, and above the countdown's numbers. Power-ups,
/// whose banner takes the same place, come only later.
void AddBestBanner(Object& canvas, Kelm_IngameUiControl& screen) {
  Object& best = AddPanel(canvas, "BestBanner", At(Anchor::kTop, {0, -150}, {260, 56}), kGold);
  AddIcon(best, "emoji_events", Inside(Anchor::kLeft, {12, 0}, {32, 32}), kInk);
  AddLabel(best, "Name", "Best", Inside(Anchor::kLeft, {52, 0}, {70, 40}), 22, Anchor::kLeft);
  screen.highestScoreText =
      AddLabel(best, "Text", "0", Inside(Anchor::kRight, {16, 0}, {110, 40}), 26, Anchor::kRight);
  screen.highestScoreAnim = AddBannerAnimator(best, "ShowHighestScore", "HideHighestScore");
}

void AddPause(Object& canvas, Kelm_IngameUiControl& screen) {
  // It cannot be closed, so the way out is one of its three buttons. Restart and Home are also
  // names in the end menu, so OnButtonClick gets the same name from either menu.
  const Dialog pause = AddDialog(canvas, "PauseMenu", "Paused", {340, 330}, {.closable = false});
  const Grid column = Column(3, {230, 60}, 14);
  Wire(AddTextButton(pause.body, "Resume", "Resume", column[0],
                     {.color = kGreen, .icon = "play_arrow", .silent = true}),
       screen);
  Wire(AddTextButton(pause.body, "Restart", "Restart", column[1],
                     {.color = kOrange, .icon = "replay", .silent = true}),
       screen);
  Wire(AddTextButton(pause.body, "Home", "Map", column[2], {.color = kSky, .icon = "map", .silent = true}),
       screen);
  screen.ResumeMenuParent = pause.root;
  pause.root.SetActive(false);
}

void AddContinue(Object& canvas, Kelm_IngameUiControl& screen) {
  // The crash plays out a moment before the offer covers it.
  const Dialog offer =
      AddDialog(canvas, "ContinueMenu", "Keep running?", {380, 420}, {.closable = false, .delay = 0.7f});
  // The time left drains from a ring round a clock face, which stays whole to the end.
  const Placement clock = At(Anchor::kTop, {0, -70}, {120, 120});
  // The order of these four matters, as they are laid one over another. The ring drains to bare
  // the sand track beneath, and the face, 92 across against 120, covers the middle and leaves a
  // band 14 wide.
  AddDecoration(offer.body, "Track", clock, kSand, 60);
  Image& ring = AddDecoration(offer.body, "Ring", clock, kOrange, 60);
  ring.fill = Image::Fill::Clockwise;
  AddDecoration(offer.body, "Face", At(Anchor::kTop, {0, -70}, {92, 92}), kCream, 46);
  AddIcon(offer.body, "timer", At(Anchor::kTop, {0, -70}, {56, 56}), kOrange);
  // The ring is found by its object's name, so the decoration above must stay named Ring.
  screen.InGameAnimator = AddClockAnimator(offer.root, "Ring", 6);
  const Grid column = Column(3, {260, 58}, 12, Anchor::kBottom, {0, 6});
  // The price is written into this caption and again into the text of the dialog below; a new
  // price must be put in both.
  Wire(AddTextButton(offer.body, "CoinContinue", "Use 50 coins", column[0], {.color = kGold, .icon = "paid"}),
       screen);
  Wire(AddTextButton(offer.body, "YesBtn", "Watch a video", column[1],
                     {.color = kGreen, .icon = "smart_display"}),
       screen);
  Wire(AddTextButton(offer.body, "Okay", "No thanks", column[2], {.color = kSky}), screen);
  screen.continueScreen = offer.root;
  offer.root.SetActive(false);

  const Dialog poor =
      AddDialog(canvas, "NotEnoughCoins", "Not enough coins", {380, 260}, {.closable = false});
  AddLabel(poor.body, "Text", "A second chance costs 50 coins.", At(Anchor::kTop, {0, -40}, {320, 60}), 20);
  Wire(AddTextButton(poor.body, "Back", "Back", Inside(Anchor::kBottom, {0, 8}, {200, 58}),
                     {.color = kOrange, .icon = "arrow_back"}),
       screen);
  screen.unSufficentCoins = poor.root;
  poor.root.SetActive(false);
}

/// The chosen animal stands alone far below the road, filmed into a picture for the end screen.
void AddEndAnimal(Object& body, EndAnimal& shown) {
  // The well is 330 by 150 and the picture lies 5 inside it, which makes 320 by 140. Twice that is
  // 640 by 280, so the animal is not stretched; resize them together.
  constexpr IVec2 kPixels{640, 280};  // as wide for its height as the picture
  // The run's camera sees no further than 260, so at 400 down the stage stays out of its view.
  Object& stage = Object::Create("EndStage").SetPosition({0, -400, 0});
  Object& stand = stage.AddChild("Stand");
  stand.SetLocalRotation(Euler(0, 180, 0));  // facing the camera
  kit::AddProp(stage, "Runner/PlinthForest", {0, 0, 1.2f}, 0, 0.6f);
  Object& eye = stage.AddChild("Eye", {0, 1.5f, -6});
  eye.SetLocalRotation(Euler(7, 0, 0));
  auto& camera = eye.Add<Camera>();
  camera.field_of_view = 34;
  camera.near_plane = 0.5f;
  camera.far_plane = 12;
  camera.shadows = false;
  camera.target = Texture::CreateTarget(kPixels);
  // Left off here, so the stage is not filmed during the run; EndAnimal gets the camera to switch
  // on.
  camera.SetEnabled(false);
  shown.stand = stand;
  shown.eye = camera;
  // Filled in the order of the animal types, so a type's value is its index here.
  for (size_t i = 0; i < app::kAnimalNames.size(); ++i)
    shown.animals.push_back(WaitingAnimal(static_cast<app::PlayerType>(i)));

  // The three rows above end at 8 + 3 * 62 + 2 * 10 = 214. A centre at 299 puts the top of this
  // well at 299 - 75 = 224, 10 below them.
  Image& frame = AddWell(body, "Animal", At(Anchor::kTop, {0, -299}, {330, 150}));
  Image& picture = AddBox(frame.object(), "Picture", Stretched(5), kWhite, 10);
  picture.sprite = Sprite::Whole(camera.target);
}

void AddEndMenu(Object& canvas, Kelm_IngameUiControl& screen) {
  const Dialog end = AddDialog(canvas, "EndMenu", "Run over!", {400, 640}, {.closable = false});
  auto& counting = end.root.Add<GameEnd>();
  auto& animal = end.root.Add<EndAnimal>();
  AddEndAnimal(end.body, animal);
  counting.animal = animal;
  const Grid rows = Column(3, {330, 62}, 10, Anchor::kTop, {0, 8});
  // The figures that count up swell at each step of their count.
  const std::tuple<const char*, const char*, Color, Ref<Text>*, const char*> kRows[] = {
      {"Distance", "flag", kOrange, &counting.finalScore, "DistanceTween"},
      {"Coins", "paid", kGold, &counting.finalCoins, "CoinEndTween"},
      {"Best", "emoji_events", kSky, &counting.bestScore, nullptr}};
  for (int i = 0; const auto& [name, icon, color, text, counted] : kRows) {
    Image& row = AddWell(end.body, name, rows[i++]);
    AddIcon(row.object(), icon, Inside(Anchor::kLeft, {14, 0}, {34, 34}), color);
    AddLabel(row.object(), "Name", name, Inside(Anchor::kLeft, {58, 0}, {110, 36}), 20, Anchor::kLeft);
    *text =
        AddLabel(row.object(), "Value", "0", Inside(Anchor::kRight, {16, 0}, {140, 40}), 28, Anchor::kRight);
    if (counted) PunchOn((*text)->object(), counted, 1.25f);
  }
  // Between the animal and the buttons, where no screen's edge can cut it; no pill, so that it does not
  // look like a button.
  Object& badge = AddGroup(end.body, "NewBest", At(Anchor::kTop, {0, -400}, {250, 46}));
  // 44 kept free at either end leaves room for the cups, each 38 wide.
  AddHeadline(badge, "Text", "New best!", Stretched(44, 0, 44, 0), 30, Deep(kRed));
  AddIcon(badge, "emoji_events", Inside(Anchor::kLeft, {0, 0}, {38, 38}), kGold);
  AddIcon(badge, "emoji_events", Inside(Anchor::kRight, {0, 0}, {38, 38}), kGold);
  badge.SetActive(false);
  counting.newBestScore_Image = badge;

  Object& buttons = AddGroup(end.body, "Buttons", Inside(Anchor::kBottom, {0, 4}, {340, 140}));
  Wire(AddTextButton(buttons, "Restart", "Run again", Inside(Anchor::kTop, {}, {260, 60}),
                     {.color = kOrange, .icon = "replay", .silent = true}),
       screen);
  // The count here and the test below must agree: with no address there are two places, and
  // icons[2] would lie past the end. The address is read once, so it must be set before this menu
  // is built.
  const Grid icons = Row(screen.FbLikeUrl.empty() ? 2 : 3, Vec2{60}, 30, Anchor::kBottom);
  Wire(AddIconButton(buttons, "Home", "map", icons[0], {.color = kSky, .caption = "Map", .silent = true}),
       screen);
  Wire(AddIconButton(buttons, "Share", "share", icons[1], {.color = kGreen, .caption = "Share"}), screen);
  if (!screen.FbLikeUrl.empty())
    Wire(AddIconButton(buttons, "FbLike", "thumb_up", icons[2],
                       {.color = kSky, .caption = "Like", .silent = true}),
         screen);
  counting.buttonGroup = buttons;
  screen.GameEndMenuParent = end.root;
  end.root.SetActive(false);
}

void AddTutorial(Object& canvas, Object& hud) {
  Object& lesson = AddGroup(canvas, "Tutorial");
  // The in-run screen waits behind the lesson, so the lesson has a throw button of its own.
  const Vec2 throw_margin{18, kBannerHeight + 30};
  AddIconButton(lesson, "Throw", "sports_baseball", Inside(Anchor::kBottomRight, throw_margin, {84, 84}),
                {.color = kOrange, .caption = "Throw", .silent = true})
      .Clicked.Add(&lesson, [] {
        if (InputController::Static) InputController::Static->ThrowShuriken();
      });
  auto& tutorial = lesson.Add<Tutorials>();
  tutorial.tutorialParent = lesson;
  tutorial.hud = hud;
  Object& plaque = AddPanel(lesson, "Hint", At(Anchor::kCenter, {0, 170}, {360, 70}));
  tutorial.swipeInfo = AddLabel(plaque, "Text", "", Stretched(10), 26);
  // Each pair differs from 1 along the line of its swipe alone: in x for west and east, in y for
  // north and south, with opposite swipes on opposite sides of 1.
  const std::tuple<const char*, Ref<Object>*, Vec2> kHints[] = {
      {"west", &tutorial.swipeLeft_Obj, {1.25f, 1}},
      {"east", &tutorial.swiperight_Obj, {0.75f, 1}},
      {"north", &tutorial.swipeUp_Obj, {1, 0.85f}},
      {"south", &tutorial.swipeDown_Obj, {1, 1.15f}}};
  for (const auto& [icon, hint, from] : kHints) {
    // The four arrows lie on one spot, so they start hidden and are meant to be shown one at a
    // time.
    Icon& arrow = AddIcon(lesson, icon, Centered({120, 120}, {0, 40}), kCream);
    arrow.outline_width = 3;
    arrow.outline_color = kInk;
    *hint = arrow.object();
    Beckon(arrow.object(), from);
    arrow.object().SetActive(false);
  }
  // Up and to the left of the button, leaning in towards it.
  Icon& arrow = AddIcon(lesson, "south_east",
                        Inside(Anchor::kBottomRight, throw_margin + Vec2{64, 78}, {110, 110}), kCream);
  arrow.outline_width = 3;
  arrow.outline_color = kInk;
  arrow.object().name = "ThrowHint";
  tutorial.throw_Obj = arrow.object();
  Beckon(arrow.object(), {0.93f, 1.12f});
  arrow.object().SetActive(false);
}

}  // namespace

void AddRoadScreens() {
  Object& canvas = AddCanvas("IngameUI");
  auto& screen = canvas.Add<Kelm_IngameUiControl>();
  auto& bars = canvas.Add<ProgressBar>();
  screen.progressBarScript = bars;
  canvas.Add<TotalCoins>();

  Object& hud = AddGroup(canvas, "Hud");
  Object& run = AddGroup(hud, "Run");
  // The controller's HUD is this inner group, not the outer one named Hud. The countdown sits
  // beside it in the outer group, so it stays visible while the counters and buttons are hidden.
  // The tutorial is given the outer group, and so covers both.
  screen.HUD = run;
  AddCounters(run, screen);
  // The bars component must exist by now, as this writes its four fill images into it.
  AddPowerBars(run, screen, bars);
  AddThrow(run, screen);
  AddBanners(run, screen);

  auto& count = AddHeadline(hud, "CountDown", "", Centered({300, 160}, {0, 60}), 110, Deep(kOrange)).object();
  auto& countdown = count.Add<CountDown>();
  countdown.label = count.Get<Text>();
  countdown.hudParent = run;
  run.SetActive(false);  // the countdown shows it

  AddBestBanner(canvas, screen);
  AddPause(canvas, screen);
  AddContinue(canvas, screen);
  AddEndMenu(canvas, screen);
  // Stretched over the whole canvas, and hidden until something is loading.
  Object& loading = AddPanel(canvas, "Loading", Stretched());
  AddHeadline(loading, "Text", "Loading...", Centered({300, 80}), 36, Deep(kOrange));
  screen.loadingParent = loading;
  loading.SetActive(false);
  AddTutorial(canvas, hud);
}

}  // namespace vornly::content
