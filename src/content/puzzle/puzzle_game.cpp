/*
 * Builds the puzzle game's scene: an orthographic camera that carries the board and the fireworks,
 * and a canvas with counters, buttons and panels. The board comes first, because the interface
 * hooks its counters and panels to the board's `DPPuzzleController`, and the fireworks play
 * through the board's effects speaker. The controller reports a solved puzzle or a lost one to
 * `UIPuzzleGame`, and the buttons call the same object. The panels and the fireworks are built
 * switched off and handed to it by reference.
 */
#include "app/puzzle/dp_puzzle_controller.h"
#include "app/puzzle/particle_system_sound.h"
#include "app/puzzle/ui_puzzle_game.h"
#include "app/talk/player_ani_controller.h"
#include "content/kit/dialog.h"
#include "content/kit/grid.h"
#include "content/puzzle/puzzle_content.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pop_in.h"

namespace vornly::content {
namespace {

using namespace DDP;
using namespace kit;

constexpr float kBoardScale = 2.68f;  // fills the width of what the controller frames

// Draws only the model's first mesh. The material is unlit, so the colour looks the same wherever
// the object stands and whatever light the scene has.
MeshRenderer& AddFlat(Object& object, std::string_view model, Color color) {
  return AddMesh(object, Model::Load(model)->meshes[0], Material::Create({.color = color, .unlit = true}));
}

void BuildTile(Object& tile) {
  tile.SetLayer(app::kPlayerAniLayer);
  AddFlat(tile, "Puzzle/Tile", kWhite);
  tile.Add<BoxCollider>().SetSize({1, 1, 0.2f});
  // Kinematic, so gravity and collisions don't move the tile; its place is set by code alone.
  tile.Add<RigidBody>().SetKinematic(true);
  // Half a tile wide, so that a dragged tile is over one other at a time.
  Object& trigger = tile.AddChild("PieceReplacement");
  trigger.Add<BoxCollider>().SetSize({0.49f, 0.49f, 0.5f}).SetTrigger(true);
  trigger.Add<DPPieceController>();
}

DPPuzzleController& AddBoard(Object& eye) {
  // The board hangs from the camera, and a larger z is farther away. So the tray at 0.1 lies in
  // front of the frame at 0.2, and the background sheet at 1 is behind both. Frame and tray use
  // one mesh at scales 3.16 and 3.04, which leaves a rim of 0.06 of the mesh's size on each side.
  Object& board = eye.AddChild("Board").SetLocalScale(kBoardScale);
  AddFlat(board.AddChild("Frame", {1.01f, 1.01f, 0.2f}).SetLocalScale(3.16f), "Puzzle/Frame", kCream);
  AddFlat(board.AddChild("Tray", {1.01f, 1.01f, 0.1f}).SetLocalScale(3.04f), "Puzzle/Frame",
          Color::Hex(0xD3B88C));
  AddFlat(board.AddChild("BackgroundImage", {0, 0, 1}), "Puzzle/Sheet", kWhite);

  auto& audio = board.Add<AudioManager>();
  // Two sources, so that the looping music and the short sounds don't share settings. `BuildGame`
  // later hands the same two to the interface and to the fireworks.
  audio._sfxPlaybackSource = board.Add<AudioSource>();
  audio._musicPlaybackSource = board.Add<AudioSource>();
  audio._musicPlaybackSource->loop = true;

  auto& puzzle = board.Add<DPPuzzleController>();
  // `BuildTile` is passed on here, not called, so the board has no tiles yet when this function
  // returns.
  puzzle._dpPuzzlePiece = {"PuzzlePieceDP", BuildTile};
  puzzle.BackgroundImage = Texture::Load("Puzzle/Cloth");
  puzzle.AnimationSpeed = 0.11f;
  puzzle.PieceSlide = AudioClip::Load("Sounds/PuzzleSlide");
  puzzle.PuzzleCompletionSound = AudioClip::Load("Sounds/PuzzleSolved");
  puzzle.TimeUpSound = AudioClip::Load("Sounds/PuzzleTimeUp");
  puzzle.BackgroundMusic = AudioClip::Load("Music/Puzzle");
  return puzzle;
}

// The look that rockets and stars share: see-through, unlit and drawn on top, so that the board
// doesn't hide them. The caller sets how the particles move and when they appear.
ParticleSystem& AddSparks(Object& object, std::string_view texture) {
  auto& sparks = object.Add<ParticleSystem>();
  sparks.material = Material::Create({.texture = Texture::Load(texture),
                                      .unlit = true,
                                      .blend = Material::Blend::Transparent,
                                      .on_top = true});
  return sparks;
}

Object& AddFireworks(Object& eye, AudioSource& speaker) {
  Object& show = eye.AddChild("FireWorks", {0, -6, 2});
  ParticleSystem& stars = AddSparks(show.AddChild("Bursts"), "Effects/Star");
  // No stars come by themselves: at rate 0, they appear only when `Exploded` fires below, 40 at a
  // time at the place it reports.
  stars.rate = 0;
  stars.shape = ParticleSystem::Shape::Sphere;
  stars.speed = {4, 9};
  stars.drag = 2.6f;
  stars.gravity = 0.25f;
  stars.lifetime = {0.9f, 1.4f};
  stars.size = {0.3f, 0.6f};
  stars.spin = {-200, 200};
  stars.colors = {kGold, kOrange, kWhite, Color::Hex(0xFF6FB1), Color::Hex(0x9CF07A)};
  stars.size_over_life = Curve::Through({{0, 1}, {0.7f, 0.9f}, {1, 0}});

  ParticleSystem& rockets = AddSparks(show, "Effects/Soft");
  rockets.rate = 1.5f;
  // One rocket at time 0, so that the show opens at once and doesn't wait for the steady rate.
  rockets.bursts = {{0, 1}};
  rockets.cone_angle = 16;
  rockets.speed = {11, 14};
  rockets.gravity = 0.5f;
  rockets.lifetime = {0.8f, 1.1f};
  rockets.size = 0.3f;
  rockets.colors = {kGold};
  rockets.facing = ParticleSystem::Facing::Motion;
  rockets.stretch = 0.1f;

  auto& sounds = show.Add<ParticleSystemSound>();
  sounds.AudioSet = speaker;
  sounds.shoot.clips = {AudioClip::Load("Sounds/FireworkShoot")};
  sounds.explosion.clips = {AudioClip::Load("Sounds/FireworkBang"), AudioClip::Load("Sounds/FireworkBoom")};
  sounds.crackle.clips = {AudioClip::Load("Sounds/FireworkCrackle")};
  sounds.Exploded.Add(&stars, [&stars](Vec3 place) { stars.Emit(40, place); });
  show.SetActive(false);
  return show;
}

Text& AddCounter(Object& canvas, std::string name, std::string icon, float x) {
  Object& plate = AddPanel(canvas, std::move(name), Centered({170, 62}, {x, 290}));
  AddIcon(plate, std::move(icon), Inside(Anchor::kLeft, {14, 0}, {38, 38}), kOrange);
  // The left margin of 52 is where the icon ends: 14 of inset and 38 of width. The text starts
  // empty, and `AddInterface` gives it to the puzzle controller.
  return AddLabel(plate, "Value", "", Stretched(52, 0, 8, 0), 30);
}

struct Choice {
  const char *name, *words, *icon;
  Color color;
  std::function<void()> action;
};

Object& AddMenu(Object& canvas, std::string name, std::string title, Color color,
                const std::vector<Choice>& choices) {
  // The dialog grows with its choices. Three make a column of 3 * 62 + 2 * 12 = 210, so a dialog
  // 290 high; two make 136, so one of 216.
  const Grid column = Column(static_cast<int>(choices.size()), {270, 62}, 12);
  const Dialog dialog =
      AddDialog(canvas, std::move(name), std::move(title), column.size() + Vec2{70, 80}, {color, false});
  for (int i = 0; const Choice& choice : choices) {
    AddTextButton(dialog.body, choice.name, choice.words, column[i++], {choice.color, "", choice.icon})
        .Clicked.Add(&canvas, choice.action);
  }
  return dialog.root;
}

/// Below the board, so that the finished picture and the fireworks stay in view.
Object& AddSuccess(Object& canvas, UIPuzzleGame& game) {
  Object& root = AddBox(canvas, "SuccessPanel", Stretched(), kClear).object();
  // Centred at -314 and 150 high, it reaches from -389 to -239. That spans the pause and peek
  // buttons, which lie between -334 and -258, so it takes their place on the screen.
  Object& panel = AddPanel(root, "Panel", Centered({420, 150}, {0, -314}));
  panel.Add<PopIn>();
  AddHeadline(panel, "Title", "Well done!", Across(Anchor::kTop, -38, 56), 42, Deep(kOrange));
  const Grid row = Row(2, {186, 60}, 14, Anchor::kBottom, {0, 14});
  AddTextButton(panel, "Store", "Rate us", row[0], {kSky, "", "star"})
      .Clicked.Add(&game, &UIPuzzleGame::DownLoad);
  AddTextButton(panel, "Exit", "More", row[1], {kGreen, "", "extension"})
      .Clicked.Add(&game, &UIPuzzleGame::ExitGame);
  return root;
}

UIPuzzleGame& AddInterface(DPPuzzleController& puzzle) {
  Object& canvas = AddCanvas();
  auto& game = canvas.Add<UIPuzzleGame>();
  puzzle.RemainingTimeDisplay = AddCounter(canvas, "Time", "timer", -95);
  puzzle.NumberOfAttemptsDisplay = AddCounter(canvas, "Swaps", "swap_horiz", 95);
  puzzle.OnPuzzleSolved.Add(&game, &UIPuzzleGame::GameFinished);
  puzzle.OnTimeUp.Add(&game, &UIPuzzleGame::GameFailed);
  AddIconButton(canvas, "Pause", "pause", Centered({76, 76}, {-60, -296}), {kSky, "Pause"})
      .Clicked.Add(&game, &UIPuzzleGame::PauseGame);
  AddIconButton(canvas, "Peek", "visibility", Centered({76, 76}, {60, -296}), {kOrange, "Peek"})
      .Clicked.Add(&game, &UIPuzzleGame::ShowPeek);

  // The actions capture by reference, but `game` and `puzzle` are themselves references to
  // components, so the captures stay good after this function returns, as long as the components
  // live. A restart has to reset both: the interface and the board. This choice and `exit` serve
  // the pause menu and the failed menu alike.
  const Choice restart{"Restart", "Start again", "refresh", kOrange, [&] {
                         game.ResetGame();
                         puzzle.Reset();
                       }};
  const Choice exit{"Exit", "Pictures", "extension", kSky, [&] { game.ExitGame(); }};
  game.PausePanel =
      AddMenu(canvas, "PausePanel", "Paused", kOrange,
              {{"Resume", "Play", "play_arrow", kGreen, [&] { game.ResumeGame(); }}, restart, exit});
  game.FailedPanel = AddMenu(canvas, "FailedPanel", "Time's up!", kRed, {restart, exit});
  game.SuccessPanel = AddSuccess(canvas, game);

  const Dialog peek = AddDialog(canvas, "PeekPanel", "Peek", {400, 424});
  puzzle.PeekImage = AddPicture(peek.body, "Picture", "Puzzle/Cloth", Stretched());
  peek.close->Clicked.Add(&game, &UIPuzzleGame::HidePeek);
  game.PeekPanel = peek.root;
  // Switched off only here, once all four are built and stored in `game`. A new panel has to join
  // this list, or it shows from the start.
  for (Object* panel : {game.PausePanel, game.FailedPanel, game.SuccessPanel, game.PeekPanel})
    panel->SetActive(false);
  return game;
}

void BuildGame() {
  Environment::Current().edges = Environment::Edges::Plain;
  Object& eye = Object::Create("Camera");
  auto& camera = eye.Add<Camera>();
  camera.orthographic = true;
  camera.narrowest_aspect = 0.6f;
  camera.clear = Camera::Clear::Color;
  camera.background = kPuzzleCloth;
  camera.shadows = false;

  DPPuzzleController& puzzle = AddBoard(eye);
  // `AddBoard` puts the audio manager on the same object as the controller. The result of `Get` is
  // used unchecked, so the two must stay together.
  const AudioManager& audio = *puzzle.object().Get<AudioManager>();
  UIPuzzleGame& game = AddInterface(puzzle);
  game.MusicSource = audio._musicPlaybackSource;
  game.FireWorks = AddFireworks(eye, *audio._sfxPlaybackSource);
}

}  // namespace

void RegisterPuzzleGame() { Scenes::Register({"PuzzleGame", BuildGame}); }

}  // namespace vornly::content
