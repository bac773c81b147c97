/*
 * Tracks the tile under the dragged one from trigger contacts, ignoring new ones until two seconds
 * have passed or a first contact has ended.
 */
#include "app/puzzle/dp_piece_controller.h"

#include "engine/render/renderer.h"

namespace vornly::DDP {

void DPPieceController::OnStart() {
  Schedule("EndStartup", 2, [this] { _isStartupCollision = false; });
}

void DPPieceController::OnTriggerEnter(Collider& other) {
  auto* piece = other.object().Get<DPPieceController>();
  if (!piece || !IsCanColliding || _isStartupCollision) return;
  // The newest contact wins; the tile remembered before loses its green tint here.
  ForgetCollidingPiece();
  _collidingPieceInstance = piece;
}

void DPPieceController::OnTriggerExit(Collider& other) {
  // Leaving a tile that a newer contact has already replaced must not clear the newer one.
  if (IsCanColliding && other.object().Get<DPPieceController>() == _collidingPieceInstance)
    ForgetCollidingPiece();
  _isStartupCollision = false;
}

void DPPieceController::ForgetCollidingPiece() {
  if (DPPieceController* piece = std::exchange(_collidingPieceInstance, nullptr)) piece->Tint(kWhite);
}

void DPPieceController::Tint(Color color) { tile().Get<Renderer>()->tint = color; }

}  // namespace vornly::DDP
