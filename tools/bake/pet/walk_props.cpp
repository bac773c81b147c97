#include "bake/pet/walk_props.h"

#include "bake/props/prop.h"
#include "bake/props/solids.h"

namespace vornly::bake {
namespace {

/// A flat disc, 1 across; the game gives it the water's look.
Prop Water() { return Prop(Cylinder(0.5f, 0.02f, 40).Paint(0x4FA6D8)).Floating().Shade(0); }

/// Faces +z along its track, and is 1.6 long; riders sit on its floor, 0.55 up.
Prop Trolley() {
  const Form tub = Box({1.1f, 0.7f, 1.6f}, 0.08f).Paint(0xD9573F, 0xF07A4E).Move({0, 0.45f, 0});
  const Form rim = Box({1.22f, 0.1f, 1.72f}, 0.04f).Paint(0xFFC93C).Move({0, 1.12f, 0});
  const Form band = Box({1.14f, 0.08f, 1.64f}, 0.03f).Paint(0x8A5A36).Move({0, 0.62f, 0});
  const Form wheel = Cylinder(0.2f, 0.1f, 12, 0.02f).Turn({0, 0, 90}).Paint(0x4A4440).Move({0.5f, 0.2f, 0});
  const Form hub = Cylinder(0.07f, 0.12f, 8).Turn({0, 0, 90}).Paint(0xFFC93C).Move({0.52f, 0.2f, 0});
  const Form wheels = (wheel + hub).Move({0, 0, 0.5f}) + (wheel + hub).Move({0, 0, -0.5f});
  return Prop(tub + rim + band + wheels.Pair()).Shade(0.6f);
}

/// 2 long along z: two rails on three sleepers.
Prop Rail() {
  const Form rail = Box({0.08f, 0.08f, 2.02f}).Paint(0x9AA0A6).Move({0.5f, 0.13f, 0});
  Form sleepers;
  for (float z : {-0.66f, 0.f, 0.66f})
    sleepers += Box({1.4f, 0.1f, 0.26f}, 0.02f).Paint(0x8A5A36, 0xA87445).Move({0, 0.04f, z});
  return Prop(rail.Pair() + sleepers).Shade(0.5f);
}

}  // namespace

void AddWalkPropJobs(Jobs& jobs) {
  AddPropJobs(jobs, "tools/bake/pet/walk_props.cpp",
              {{"Meadow/Water", Water}, {"Meadow/Trolley", Trolley}, {"Meadow/Rail", Rail}});
}

}  // namespace vornly::bake
