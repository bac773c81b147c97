/*
 * Combines basic solids with paint into leaves, trunks and stones.
 */
#include "bake/props/natural.h"

namespace vornly::bake {

Form Foliage(const std::vector<Vec4>& balls, uint32_t shaded, uint32_t sunny) {
  Form leaves;
  int seed = 0;
  // A new seed for each ball keeps them from looking alike.
  for (Vec4 ball : balls)
    leaves += Blob(ball.w, ++seed, ball.w > 1.6f ? 3 : 2).Scale({1, 0.88f, 1}).Move(ball);
  // Reads the first ball, so the list must not be empty.
  return leaves.Puff(balls[0], 0.3f).Paint(shaded, sunny).Mottle(0.06f, 0.9f);
}

Form Trunk(float radius, float height) {
  // Painted before the cut, so the gradient spans the buried end too.
  return Tube({{0, -0.3f, 0, radius * 1.8f},
               {0, 0.35f, 0, radius * 1.15f},
               {0.12f, height * 0.5f, 0, radius * 0.9f},
               {-0.05f, height, 0, radius * 0.8f}},
              7)
      .Paint(0x8A5A36, 0xA87445)
      .Above(-0.2f);
}

Form Stone(Vec3 size, int seed, int detail) {
  return Rock(size, seed, detail).Paint(0x8F8F98, 0xCBC7C0).Mottle(0.06f, 0.4f);
}

}  // namespace vornly::bake
