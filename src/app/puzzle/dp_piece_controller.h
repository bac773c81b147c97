#pragma once

#include "engine/physics/contact_listener.h"

namespace vornly::DDP {

/// On the trigger below a tile: while the tile is dragged, it knows which other tile lies under it.
class DPPieceController : public Component, public ContactListener {
 public:
  std::string OrigionalName = "Piece";  // the tile's name in its home cell
  bool IsCanColliding = false;

  Object& tile() const { return *object().parent(); }
  /// None unless it overlaps one.
  DPPieceController* CollidingPiece() const { return _collidingPieceInstance; }
  void ForgetCollidingPiece();
  void HighLightPiece() { Tint({0, 1, 0}); }

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Tint(Color color);

  Ref<DPPieceController> _collidingPieceInstance;
  bool _isStartupCollision = true;  // tiles cross each other in the opening shuffle
};

}  // namespace vornly::DDP
