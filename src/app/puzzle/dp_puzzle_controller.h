#pragma once

#include "app/puzzle/audio_manager.h"
#include "app/puzzle/dp_piece_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vornly::DDP {

inline constexpr char kPictureKey[] = "PuzzleTextureName";

/// Cuts a picture into tiles, shuffles them, and lets the player swap them back against the clock. A tile is
/// named after the cell that it is in. The object starts as a child of the camera, which it frames.
class DPPuzzleController : public Component {
 public:
  Template _dpPuzzlePiece;  // one unit square, with a `DPPieceController` below it
  Asset<Texture> BackgroundImage;
  float AnimationSpeed = 1;  // about how many seconds a tile glides
  int TotalRows = 3, TotalCols = 3;
  int TimeToFinishInSeconds = 60;
  Ref<Text> RemainingTimeDisplay, NumberOfAttemptsDisplay;
  Ref<Image> PeekImage;
  Asset<AudioClip> PieceSlide, PuzzleCompletionSound, TimeUpSound, BackgroundMusic;

  Event<> OnPieceMovementComplete, OnPuzzleSolved, OnTimeUp;

  static std::string ArrIndexToPieceName(int row, int column) {
    return fmt::format("DPPiece{}_{}", row, column);
  }

  void Reset();
  /// Each tile of the first half trades places with one of the last half.
  void ShufflePuzzle();
  bool IsPuzzleSolved() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void CutTiles(float aspect);
  void Frame(Camera& camera, float aspect);

  bool IsPickingAllowed() const { return moving_tiles_ == 0 && !is_over_; }
  void Pick();
  void Drag();
  void Release();
  /// Puts the dragged tile down where it is, and answers it.
  Object& LetGo();
  void InterchangePieces(Object& a, Vec3 position_of_a, Object& b, Vec3 position_of_b);
  Routine MovePieceToPosition(Ref<Object> tile, Vec3 target, bool reports);
  void AfterMove();
  void CountDown();

  Asset<Texture> PuzzleImage;
  Ref<AudioManager> _audioManager;
  std::vector<Ref<DPPieceController>> _pieceInstances;  // by home cell, row after row
  std::vector<Vec3> _piecePositions;
  Ref<DPPieceController> _currentHoldingPiece;
  Vec3 _holdingPieceGrabPosition{};
  int _currentNumberOfAttempts = 0;
  float _currentTime = 0;
  int moving_tiles_ = 0;
  bool is_over_ = false;  // solved, or out of time
};

}  // namespace vornly::DDP
