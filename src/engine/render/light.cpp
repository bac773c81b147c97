/*
 * Keeps the list of enabled lights, which each light joins and leaves by itself and from which the
 * sun is picked.
 */
#include "engine/render/light.h"

namespace vornly {
namespace {

Registry<Light> lights;

}  // namespace

Light* Light::Sun() {
  return lights.Find([](const Light& light) { return light.type == Type::Directional; });
}

const Registry<Light>& Light::All() { return lights; }

void Light::OnEnable() { lights.Add(this); }

void Light::OnDisable() { lights.Remove(this); }

}  // namespace vornly
