/*
 * Works out the wind's direction, its texture and the physics step from the settings.
 */
#include "fur/settings.h"

#include "engine/scene/time.h"

namespace vornly::fur {

Vec3 WindProperties::Direction() const {
  const float angle = glm::radians(windDirectionDegree);
  return {std::sin(angle), 0, std::cos(angle)};
}

const Asset<Texture>& WindProperties::getWindTexture() {
  // Loaded on first use and kept; a texture set beforehand wins.
  if (!windTex) windTex = Texture::Load("Fur/WindTexProceduralFur");
  return windTex;
}

float FurRendererSettings::physicsDeltaTime() const {
  return runPhysicsInFixedUpdate ? Time::kPhysicsStep : Time::Delta();
}

}  // namespace vornly::fur
