#pragma once

#include "bake/props/natural.h"
#include "bake/props/prop.h"

/// The colours and the pieces that the crafting game's models share. Its player is 1.6 tall.
namespace vornly::bake::craft {

inline constexpr uint32_t kBark = 0x8A5A36, kWood = 0xB98450, kPaleWood = 0xF0CF94, kStraw = 0xF2CB5C,
                          kTwine = 0xE3C583, kLeafDark = 0x3F9E45, kLeafLight = 0x9AD655, kIron = 0x8FA3B8,
                          kSteel = 0xDCE8F2, kGold = 0xFFC72E, kClay = 0xD2784A, kLeather = 0xA9602F,
                          kEarth = 0x6E4A30, kCream = 0xFFF6E5, kRed = 0xE5483F, kOrange = 0xFF8A2D,
                          kWater = 0x58B7E8, kInk = 0x3A2E2C;

Form Rod(Vec3 from, Vec3 to, float radius, uint32_t color, int sides = 5);
/// Around `middle`. With a `detail` of 1 it has 20 triangles, with 2 it has 80.
Form Ball(Vec3 middle, Vec3 radii, uint32_t color, int detail = 1);
/// A level ring around the y axis.
Form Hoop(float radius, float thickness, uint32_t color, int sides = 10);
/// Level, and facing up.
Form Disc(float radius, float height, uint32_t color, int sides = 10);
/// Standing on `foot`.
Form Block(Vec3 foot, Vec3 size, uint32_t color, float bevel = 0);
/// Along x, around the origin, with pale cut ends.
Form Log(float radius, float length, int sides = 7);
/// From the origin up y, with a fold along its middle.
Form Leaf(float length, float half_width);
/// Leaves that spread from the origin, `lean` degrees from upright.
Form Rosette(int count, float length, float half_width, float lean);
/// Thin blades that stand in a patch of this radius.
Form Tuft(int count, float radius, float height, uint32_t root, uint32_t tip);
/// Facing up, around the origin.
Form Blossom(float radius, uint32_t petals);
Form Flame(float radius, float height);
Form Crystal(float radius, float height);
/// Open at the top, and filled nearly to the brim.
Form Bowl(float radius, float height, uint32_t outside, uint32_t filling);

Form Pumpkin(float radius);
Form Carrot();
Form WheatStalk(float height);
/// Its jaws lie open at 0 degrees and meet at 80.
Form Snare(float jaws);

PropRecipes Materials();
PropRecipes Seeds();
PropRecipes Foods();
PropRecipes Papers();
/// Gripped at the origin, with the handle along y and the blade toward +z.
PropRecipes Tools();
/// Each around the place where it is worn.
PropRecipes Clothes();
PropRecipes Camp();
PropRecipes Farm();
/// Named by plant and stage. What is harvested is the part "Fruit".
PropRecipes Plants();
PropRecipes Wild();

}  // namespace vornly::bake::craft
