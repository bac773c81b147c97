#include "fur/settings.h"

namespace vornly::fur {

Vec3 WindProperties::Direction() const {
  const float angle = glm::radians(windDirectionDegree);
  return {std::sin(angle), 0, std::cos(angle)};
}

const Asset<Texture>& WindProperties::getWindTexture() {
  if (!windTex) windTex = Texture::Load("Fur/WindTexProceduralFur");
  return windTex;
}

}  // namespace vornly::fur
