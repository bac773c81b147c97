/*
 * Runs the picture puzzle from cutting to the solved or timed-out end. A press picks a tile,
 * holding drags it, and letting go either swaps it with the tile below or sends it back. Names are
 * swapped as soon as a trade begins, while the tiles glide there in routines counted by
 * moving_tiles_. That count and is_over_ together block picking and stop the clock, so both must
 * stay correct for play to go on. The end of a glide leads to AfterMove, which checks the names
 * for a win.
 */
#include "app/puzzle/dp_puzzle_controller.h"

#include "app/shell/player_prefs_key.h"
#include "app/talk/player_ani_controller.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"

namespace vornly::DDP {
namespace {

// The gap between columns, in units of a tile's width.
constexpr float PiecesSpacing = 0.01f;
constexpr Vec3 kLift{0, 0, -0.1f};
constexpr float kLiftedScale = 1.07f;
constexpr float kSnapDistance = 0.2f;

}  // namespace

void DPPuzzleController::OnCreate() {
  _audioManager = object().Get<AudioManager>();
  _currentTime = static_cast<float>(TimeToFinishInSeconds);
  // The menu stores the picture's name under this key before it loads the puzzle's scene.
  PuzzleImage = Texture::Load("PuzzleTexture/" + Settings::GetString(kPictureKey, "Puzzle_1"));
  if (PuzzleImage) PeekImage->sprite = Sprite::Whole(PuzzleImage);
}

void DPPuzzleController::OnStart() {
  _audioManager->PlayMusic(BackgroundMusic);
  // The camera is found through the parents, so it must be fetched before the board is detached.
  // Once detached, the board stays put while Frame moves the camera.
  Camera& camera = *Ref(object().GetInParents<Camera>());
  object().SetParent(nullptr);
  const IVec2 tile = PuzzleImage ? PuzzleImage->size() / IVec2{TotalCols, TotalRows} : IVec2{1};
  // Height over width of one tile: a 900 by 600 picture in 3 by 3 gives tiles of 300 by 200 and an
  // aspect of about 0.67. The lower bound of 1 prevents a division by zero when the picture has
  // fewer pixels than cells.
  const float aspect = static_cast<float>(std::max(tile.y, 1)) / std::max(tile.x, 1);
  if (PuzzleImage) CutTiles(aspect);
  Frame(camera, aspect);
  ShufflePuzzle();
}

void DPPuzzleController::CutTiles(float aspect) {
  for (int row = 0; row < TotalRows; ++row) {
    for (int column = 0; column < TotalCols; ++column) {
      Object& tile = _dpPuzzlePiece.Instantiate(&object());
      tile.name = ArrIndexToPieceName(row, column);
      tile.SetLocalScale({1, aspect, 1})
          .SetLocalPosition({(1 + PiecesSpacing) * column, (aspect + 0.0102f) * row, 0});

      Renderer& face = *Ref(tile.Get<Renderer>());
      // Each tile needs its own copy of the material, since the offset differs from tile to tile.
      // In a 3 by 3 board, row 1 and column 2 show the third of the picture that starts at (2/3,
      // 1/3).
      const auto material = Material::Create(*face.material);
      material->texture = PuzzleImage;
      material->uv_scale = 1.f / Vec2(TotalCols, TotalRows);
      material->uv_offset = material->uv_scale * Vec2(column, row);
      face.material = material;

      // The home name is recorded before any shuffle swaps names. This list and _piecePositions
      // grow together, and Reset relies on their sharing an index.
      _pieceInstances.emplace_back(tile.GetInChildren<DPPieceController>())->OrigionalName = tile.name;
      _piecePositions.push_back(tile.position());
    }
  }
}

void DPPuzzleController::Frame(Camera& camera, float aspect) {
  const Vec2 cells(TotalCols, TotalRows);
  const Vec2 board = cells * Vec2{1, aspect} + PiecesSpacing * (cells - 1.f);
  camera.orthographic_size = 2.4f * std::max(board.x, board.y);
  // Positions are tile centres, so the middle lies half a tile short of half the board. With three
  // columns the board is 3.02 wide and the middle is at (3.02 - 1) / 2 = 1.01, the centre of
  // column 1.
  const Vec3 middle = object().TransformPoint({(board - Vec2{1, aspect}) / 2.f, 0});
  camera.object().SetPosition(middle - kForward * 3.f);

  Object* backdrop = FindObject("BackgroundImage");
  if (!backdrop) return;
  backdrop->SetActive(BackgroundImage != nullptr);
  Renderer& cloth = *Ref(backdrop->Get<Renderer>());
  const auto material = Material::Create(*cloth.material);
  material->texture = BackgroundImage;
  cloth.material = material;
  backdrop->SetParent(nullptr);
  backdrop->SetLocalScale({2.f * camera.HalfView(0), 1})
      .SetPosition({middle.x, middle.y, backdrop->position().z});
}

void DPPuzzleController::ShufflePuzzle() {
  // Nine tiles make four pairs: indices 0 to 3 trade with 5 to 8, and index 4 stays at home.
  const size_t half = _pieceInstances.size() / 2;
  std::vector candidates(_pieceInstances.end() - half, _pieceInstances.end());
  for (size_t i = 0; i < half; ++i) {
    const auto chosen = candidates.begin() + Random::Shared().Range(0, static_cast<int>(candidates.size()));
    Object &a = _pieceInstances[i]->tile(), &b = (*chosen)->tile();
    InterchangePieces(a, a.position(), b, b.position());
    // A partner is used once, so no later trade can bring a shuffled tile back home.
    candidates.erase(chosen);
  }
}

void DPPuzzleController::Reset() {
  // A second finger can restart while the first still holds a tile, which would otherwise go back to its old
  // cell.
  if (_currentHoldingPiece) LetGo();
  StopAllRoutines();
  // Stopped routines never reach their own decrement, so the count has to be cleared by hand or
  // picking would stay blocked.
  moving_tiles_ = 0;
  for (size_t i = 0; i < _pieceInstances.size(); ++i) {
    Object& tile = _pieceInstances[i]->tile();
    tile.name = _pieceInstances[i]->OrigionalName;
    tile.SetPosition(_piecePositions[i]);
  }
  ShufflePuzzle();
  _currentNumberOfAttempts = 0;
  _currentTime = static_cast<float>(TimeToFinishInSeconds);
  is_over_ = false;
}

bool DPPuzzleController::IsPuzzleSolved() const {
  return std::ranges::all_of(
      _pieceInstances, [](DPPieceController* piece) { return piece->tile().name == piece->OrigionalName; });
}

void DPPuzzleController::OnFrame() {
  const int seconds = FloorToInt(_currentTime);
  NumberOfAttemptsDisplay->text = fmt::format("{:03}", _currentNumberOfAttempts);
  // 75 seconds left read as "1 : 15".
  RemainingTimeDisplay->text = fmt::format("{} : {}", seconds / 60, seconds % 60);

  if (Input::WasPressed(MouseButton::Left) && IsPickingAllowed() && !_currentHoldingPiece) {
    if (app::PlayerPrefsKey::IsMouseOverInterface()) return;
    Pick();
  }
  // The end of the game also forces a release, even with the button still held.
  if (_currentHoldingPiece) Input::IsHeld(MouseButton::Left) && !is_over_ ? Drag() : Release();
  if (IsPickingAllowed()) CountDown();
}

void DPPuzzleController::Pick() {
  const Ray ray = Camera::Main()->ScreenToRay(Input::PointerPosition());
  // Triggers are ignored so that the ray meets the tile itself and not the contact trigger below
  // it.
  const auto hit = Physics::RayCast(ray, 100, {MaskOf(app::kPlayerAniLayer), Triggers::Ignore});
  _currentHoldingPiece = hit ? hit->object().GetInChildren<DPPieceController>() : nullptr;
  if (!_currentHoldingPiece) return;
  Object& tile = _currentHoldingPiece->tile();
  // Taken before the lift, so that the tile returns to the depth of its cell.
  _holdingPieceGrabPosition = tile.position();
  _currentHoldingPiece->IsCanColliding = true;
  tile.SetLocalScale(tile.local_scale() * kLiftedScale).Move(kLift);
}

void DPPuzzleController::Drag() {
  Object& tile = _currentHoldingPiece->tile();
  // Depth is kept, which leaves the tile lifted above the others.
  tile.SetPosition({Vec2(Camera::Main()->ScreenToWorld({Input::PointerPosition(), 0})), tile.position().z});
  if (DPPieceController* below = _currentHoldingPiece->CollidingPiece()) below->HighLightPiece();
}

Object& DPPuzzleController::LetGo() {
  DPPieceController& held = *std::exchange(_currentHoldingPiece, nullptr);
  held.IsCanColliding = false;
  held.ForgetCollidingPiece();
  Object& tile = held.tile();
  // It stays in front of the others until it snaps into its cell.
  return tile.SetLocalScale(tile.local_scale() / kLiftedScale);
}

void DPPuzzleController::Release() {
  // Read before LetGo, which forgets the tile below. Once the game is over no swap happens and the
  // tile goes home.
  const DPPieceController* below = is_over_ ? nullptr : _currentHoldingPiece->CollidingPiece();
  Object& tile = LetGo();
  if (below) {
    // The dragged tile is away from its cell, so the grab position stands in for its place.
    InterchangePieces(tile, _holdingPieceGrabPosition, below->tile(), below->tile().position());
    ++_currentNumberOfAttempts;
  } else {
    StartRoutine(MovePieceToPosition(tile, _holdingPieceGrabPosition, true));
  }
}

void DPPuzzleController::InterchangePieces(Object& a, Vec3 position_of_a, Object& b, Vec3 position_of_b) {
  std::swap(a.name, b.name);
  // Tiles that cross at one depth would flicker through each other.
  b.Move(kLift * 0.1f * static_cast<float>(moving_tiles_ + 1));
  StartRoutine(MovePieceToPosition(a, position_of_b, false));
  // One of the two reports, so that a swap leads to a single AfterMove.
  StartRoutine(MovePieceToPosition(b, position_of_a, true));
}

Routine DPPuzzleController::MovePieceToPosition(Ref<Object> tile, Vec3 target, bool reports) {
  ++moving_tiles_;
  // The glide slows towards its end, so the last 0.2 is a jump. A tile dropped right over its own
  // cell is just 0.1 away in depth and snaps without gliding.
  for (Vec3 velocity{}; Distance(tile->position(), target) > kSnapDistance;) {
    co_await NextPhysicsStep();
    tile->SetPosition(SmoothDamp(tile->position(), target, velocity, AnimationSpeed, Time::Delta()));
  }
  tile->SetPosition(target);
  // Lowered before AfterMove, so that listeners find this tile already at rest.
  --moving_tiles_;
  if (reports && !is_over_) AfterMove();
}

void DPPuzzleController::AfterMove() {
  Log::Warning("Movement completed");
  OnPieceMovementComplete();
  is_over_ = IsPuzzleSolved();
  _audioManager->PlaySFXSound(is_over_ ? PuzzleCompletionSound : PieceSlide);
  if (!is_over_) return;
  Log::Warning("Puzzle is solved");
  OnPuzzleSolved();
}

void DPPuzzleController::CountDown() {
  // Stopping at zero keeps the display from going negative. Setting is_over_ below makes OnFrame
  // stop calling this, so the time runs out once.
  _currentTime = std::max(_currentTime - Time::Delta(), 0.f);
  if (_currentTime > 0) return;
  is_over_ = true;
  OnTimeUp();
  _audioManager->PlaySFXSound(TimeUpSound);
}

}  // namespace vornly::DDP
