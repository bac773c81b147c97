/*
 * Lays out the meadow, the scene with the pond, the ledge and the ways to the Wilds and the cave.
 * The stage and the weather come first, then the bounds, the painted ground, the pond's colliders,
 * the landmarks and the loose things. Painted spots and placed things share plain coordinates, so
 * moving one means moving the other. A single Placer serves both landmarks and things, which keeps
 * its numbered ids distinct.
 */
#include "content/craft/scenes/ground_map.h"
#include "content/craft/scenes/scenes.h"
#include "content/craft/scenes/stage.h"
#include "content/craft/things/things.h"
#include "content/kit/scenery.h"
#include "craft/core/generation/polygon.h"
#include "craft/core/layers.h"
#include "craft/world/selectable.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"

namespace vornly::content {

using namespace QuarrowEngine;

namespace {

constexpr Vec2 kHalf{32, 28};
// The ledge covers x from -28 to -16 and z from 18 to 28, with its top at y = 3. Things that stand
// on it are therefore placed at height 3, and the ladder at z = 17.8, just in front of it.
constexpr Vec3 kLedge{-22, 0, 23}, kLedgeSize{12, 3, 10};
constexpr Color kGrass = Color::Hex(0x86C653), kWoodsFloor = Color::Hex(0x62A648),
                kTrail = Color::Hex(0xDCC08A);

// Both the paint and the colliders use this outline, so the water that is seen and the water that
// is touched stay together.
std::vector<Vec3> PondOutline() { return Oval({13, -3}, {6.5f, 4.5f}, 20); }

void PaintGround(Object& land) {
  // The map reaches 56 units out, well past the play area of 32 by 28, so that the hedge, whose
  // last row is 11 units beyond it, still stands on painted ground.
  GroundMap map(56, 2.5f, Color::Hex(0x4E9242));
  map.Fill(Oval({0, 0}, {41, 36}), kGrass);
  map.Fill(Oval({-21, -4}, {11, 14}), kWoodsFloor);
  map.Fill(Oval({25, -21}, {9, 8}), kWoodsFloor);
  map.Fill(Oval({21, 20}, {10, 7}, 10), Color::Hex(0xB4AE98));
  map.Fill(Oval({-4, -11}, {6, 3.5f}, -8), Color::Hex(0xA98258));
  map.Fill(Oval({0, 0.5f}, {3.2f, 2.6f}), kTrail);
  // This trail runs to the gate at (0, 26); the next ones lead to the cave mouth, the ladder, the
  // pond and the field. They start on a shared point, so that no gap shows where they meet.
  map.Stroke(std::vector<Vec2>{{0, 0}, {-1, 6}, {1, 12}, {0.5f, 19}, {0, 30}}, 2, kTrail);
  map.Stroke(std::vector<Vec2>{{1, 12}, {8, 14}, {15, 18}, {21, 22}, {21, 26}}, 1.6f, kTrail);
  map.Stroke(std::vector<Vec2>{{1, 12}, {-8, 13}, {-16, 14.5f}, {-20, 17}}, 1.4f, kTrail);
  map.Stroke(std::vector<Vec2>{{0, 0}, {4, -0.5f}, {7, -1}}, 1.4f, kTrail);
  map.Stroke(std::vector<Vec2>{{0, 0}, {-1, -4}, {-3, -8}}, 1.4f, kTrail);
  // Comes after the trails because a stroke makes land. The trail to the pond ends at (7, -1),
  // just inside this outline, and would otherwise leave a dry notch in the water.
  map.Fill(PondOutline(), Color::Hex(0x3FA6D8), 1);
  map.Weather();
  map.AddGround(land);
  map.Dress(land, 0.7f);
}

void AddPond(Object& land) {
  const std::vector<Vec3> outline = PondOutline();
  const Vec3 middle = WorldGenTool::FindCenter(outline);
  // The three slabs differ only in name, height and layer. A convex collider fits them because the
  // oval has no dents; a dented outline would be filled out.
  const auto add_slab = [&](const char* name, float top, int layer) -> Collider& {
    Object& slab = land.AddChild(name, middle);
    slab.SetLayer(layer);
    return slab.Add<MeshCollider>()
        .SetMesh(std::make_shared<MeshData>(WorldGenTool::MakePrism(outline, middle, top, -1)))
        .SetConvex(true);
  };
  add_slab("Water", 0.002f, kWaterLayer);
  add_slab("Shore", 5, kWaterBlockerLayer);
  // The trigger rises to 0.05, above the solid water's 0.002, so a body resting on the water still
  // overlaps it.
  Object& pond = add_slab("Pond", 0.05f, kWaterLayer).SetTrigger(true).object();
  // The pond does not come from the Placer, which numbers what it places, so it needs an id by
  // hand.
  pond.Add<UniqueID>().unique_id = "Meadow/Pond";
  AddWaterActions(pond);
}

void AddLandmarks(Object& land, Placer& placer) {
  AddWay(land, "Gate", {0, 0, 26}, kWildsScene, kWildsWay, "The Wilds");
  AddWay(land, "CaveMouth", {21, 0, 26}, kCaveScene, kCaveWay, "Cave");

  Object& ledge = kit::AddProp(land, "Craft/Land/Ledge", kLedge);
  ledge.SetLayer(kFloorLayer);
  // The centre is raised by half the height, 1.5, so the box stands on the ground instead of being
  // half sunk in it.
  ledge.Add<BoxCollider>().SetSize(kLedgeSize).SetCenter(kUp * (kLedgeSize.y / 2));
  placer.Put("Ladder", {-20, 0, 17.8f}, 0);
  placer.Put("TreasureCrate", {-22, 3, 22}, 170);
  placer.Put("Items/recipe_book", {-19, 3, 21.5f}, 30);
  placer.Put("Nest", {-25, 3, 21}, 0);
  placer.Put("Pine", {-25.5f, 3, 25.5f}, 0);

  placer.Put("Signpost", {-2.6f, 0, 3}, 160);
  placer.Put("Built/well", {4.5f, 0, 9}, 180);
  placer.Put("Built/scarecrow", {-8.5f, 0, -9}, 160);
  // The pieces are 2.4 wide and 2.4 apart, with the one at x = -2.8 left out. That leaves an
  // opening from x = -4 to -1.6.
  for (const float x : {-7.6f, -5.2f, -0.4f, 2.f}) {
    kit::AddProp(land, "Nature/Fence", {x, 0, -15}, 180, 0.8f)
        .SetLocalScale({1, 0.8f, 1})
        .Add<BoxCollider>()
        .SetSize({2.4f, 2.4f, 0.3f});
  }
}

// Sticks and stones lie where the player arrives; wood, food, ore and danger each have a corner.
void AddThings(Placer& placer) {
  // A thing's id counts its place in the list, so new places belong at the end: one put in the
  // middle shifts the ids of those after it.
  placer.Put("Items/stick", {{-2.5f, -1.5f},
                             {2.6f, 2.4f},
                             {-5, 1},
                             {3.5f, -3},
                             {-7, 4.5f},
                             {-10, -2},
                             {-13, 6},
                             {-16, -8},
                             {6, 13},
                             {-19, 1}});
  placer.Put("Items/stone",
             {{2, -1.6f}, {-3.6f, -3}, {5, 2.2f}, {-1.5f, 8}, {7, 5}, {9, 11}, {14, 15}, {18, 17}, {5, -8}});
  placer.Put("Items/flint", {{4.2f, 4.6f}, {-6, -4}, {12, 12}, {23, 17}});
  placer.Put("Items/mushroom", {{-14, -1}, {-21, -9}, {-24, 4}, {-17, 8}, {22, -17}});
  placer.Put("Items/shell", {{10, -8.6f}, {20.5f, -3}});
  placer.Put("Items/wheat_seed", {{-1, -9}});
  placer.Put("Items/carrot_seed", {{0.3f, -10}});
  placer.Put("Items/pumpkin_seed", {{1, -11.5f}});
  placer.Put("Items/bone", {{-6, 9.5f}, {24, -15}});
  placer.Put("Items/map", {{2.2f, 22}});
  placer.Put("LuckyStar", {{-29, -24}, {30, 25}, {-30, 16.5f}});

  placer.Put("TallGrass", {{-4.5f, 4.5f},
                           {-6.5f, -1.5f},
                           {3, 6},
                           {4.6f, -5},
                           {-9, 7},
                           {8, 8},
                           {-3, 17},
                           {5, 18},
                           {-12, -14},
                           {9, -14},
                           {12, -19},
                           {24, 4}});
  // These places hug the pond's rim but are plain numbers. A change to PondOutline moves the paint
  // and the colliders, not the reeds or the shells.
  placer.Put("Reeds", {{7.2f, 1.6f}, {11, 2.9f}, {17, 1}, {19.5f, -7.4f}, {6, -4.5f}});
  placer.Put("FlowerPatch", {{-4, 7}, {9, 5.5f}, {-7, 19}, {8, 22}, {3, -20}, {-14, -21}});
  placer.Put("Plants/BerryBush", {{-7.5f, 2}, {6.5f, 6.2f}, {-11, 10}, {-13, -6}, {22, 3}, {7, -17}});
  placer.Put("Plants/AppleTree", {{-6, 7.5f}, {12, 8}, {-11, -18}, {27, 8}});
  // The crops and the seeds lie on the brown oval that PaintGround fills around (-4, -11).
  placer.Put("Plants/Wheat", {{-7, -10.5f}, {-7, -12}, {-5.5f, -10.5f}, {-5.5f, -12}});
  placer.Put("Plants/Carrot", {{-3.8f, -10.5f}, {-3.8f, -12}, {-2.4f, -10.5f}});
  placer.Put("Plants/Pumpkin", {{-1.6f, -12.4f}});

  placer.Put("Oak", {{-11, 3},
                     {-16, -3.5f},
                     {-20, 5},
                     {-23, -3},
                     {-18, -12},
                     {-27, -10},
                     {-28, 8},
                     {10, 20},
                     {17, -14},
                     {-24, -20}});
  placer.Put("Birch", {{4, 15}, {-14, 10.5f}, {-5, 22}, {18, 7}, {-27, 0}, {2, -24}, {13, -24}, {28, -2}});
  // AddLandmarks has already placed a pine on the ledge, so these are numbered from 2. Swapping
  // the two calls in BuildMeadow would renumber them.
  placer.Put(
      "Pine",
      {{-10, 24}, {8, 25.5f}, {13, 25}, {29, 14}, {21, -20}, {29, -16}, {22, -25}, {-29, 14}, {-17, -25}});
  placer.Put("FallenLog", {{-14, 2.5f}, {-22, -14}, {19, -22}});
  placer.Put("Beehive", {{-18.5f, 9}});
  placer.Put("Boulder", {{9.5f, 16.5f}, {15, 22}, {17, 13}, {26, 18}, {-9, -6}, {24, -8}, {-12, 18}});
  // All three lie on the grey oval painted around (21, 20).
  placer.Put("OreRock", {{24.5f, 22.5f}, {17, 24}, {28, 21}});
  placer.Put("DigSpot", {{-9, 16}, {14, 4.5f}, {-20, -18}, {9, -11}, {27, 12}});
  placer.Put("RabbitHole", {{-8, -22}});
  placer.Put("WolfDen", {{28, -24}});

  placer.Put("Dog", {{-4, 11}});
  placer.Put("Horse", {{6, -20}});
  placer.Put("Rabbit", {{8, 9.5f}, {-9, -19}, {-3, 20}});
  placer.Put("Deer", {{-20, 0}, {-23, 9}});
  placer.Put("Boar", {{-25, -16}});
  placer.Put("Wolf", {{26, -21}});
  placer.Put("Bird", {{-3, 14}, {14, 10}, {0, -19}});
}

void BuildMeadow() {
  AddStage(kZero);
  AddWeather();
  Object& land = Object::Create("Land");
  Placer placer(Object::Create("Things"));
  AddFloorAndWalls(land, kHalf);
  AddHedge(land, kHalf);
  PaintGround(land);
  AddPond(land);
  AddLandmarks(land, placer);
  AddThings(placer);
  // The pond's slabs are on these two layers, which keeps paths off the water.
  land.Add<NavSurface>().unwalkable_layers = MaskOf(kWaterLayer, kWaterBlockerLayer);
}

}  // namespace

SceneDefinition MeadowScene() { return CraftScene(kMeadowScene, BuildMeadow); }

}  // namespace vornly::content
