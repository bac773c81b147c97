#pragma once

#include "craft/player/parts/player_part.h"

namespace vornly::QuarrowEngine {

class AnimalRide;

/// Keeps the player on a mount, which does the moving.
class PlayerCharacterRide : public PlayerPart {
 public:
  void RideAnimal(AnimalRide* animal);
  void RideNearest();
  void StopRide();
  bool IsRiding() const { return is_riding; }
  AnimalRide* GetAnimal() const;

 private:
  void OnFrame() override;
  void OnLateFrame() override;
  void Sit();

  Ref<AnimalRide> riding_animal;
  int64_t mounted_in_frame_ = 0;
  bool is_riding = false;
};

}  // namespace vornly::QuarrowEngine
