#pragma once

#include "app/puzzle/dp_piece_controller.h"
#include "drive/driver.h"
#include "drive/targets.h"
#include "engine/scene/find.h"

namespace vornly::testing {

/// Drags a tile onto a cell, as a finger would, and lets it settle.
inline void DragTile(drive::Driver& driver, const std::string& from_cell, Vec2 to) {
  driver.Drag(drive::ScreenPositionOf(from_cell), to, 0.3f);
  driver.Wait(0.6f);
}

/// Puts every tile where it belongs.
inline void SolvePuzzle(drive::Driver& driver) {
  for (const auto& piece : FindAllInScene<DDP::DPPieceController>()) {
    if (piece->tile().name != piece->OrigionalName)
      DragTile(driver, piece->tile().name, drive::ScreenPositionOf(piece->OrigionalName));
  }
}

}  // namespace vornly::testing
