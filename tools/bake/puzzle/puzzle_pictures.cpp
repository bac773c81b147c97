/*
 * Bakes the puzzle's pictures, its flat shapes and its cloth. For each row of kPictures a job
 * poses two animals, sets them among plants, renders them with a see-through background and lays
 * the result over a painted landscape. The scene is read from baked models, so the names a job
 * declares must stay in step with those that Render reads.
 */
#include <fmt/format.h>

#include "bake/pictures/icons.h"
#include "bake/pictures/painter.h"
#include "bake/puzzle/puzzle.h"
#include "engine/core/random.h"

namespace vornly::bake {
namespace {

constexpr char kSource[] = "tools/bake/puzzle/puzzle_pictures.cpp";
constexpr int kSide = 600;

/// Two friends, with something of its own in each of the nine tiles.
struct Picture {
  // `clip` and `time` pose the star alone; the friend holds the same moment of "Greet" in every
  // picture.
  const char *star, *friend_of_star, *clip;
  float time;
  const char *tree, *flower, *trinket;
  uint32_t zenith, horizon, ground;
};

constexpr Picture kPictures[] = {
    {"Fox", "Chicken", "Greet", 1, "AppleTree", "FlowerWhite", "Mushroom", 0x4FB0F0, 0xD8F2FF, 0x7CC850},
    {"Lion", "Monkey", "TouchBelly", 0.6f, "RoundTree", "FlowerRed", "Rock", 0xFF9A62, 0xFFE9A8, 0xE3C066},
    {"Rabbit", "Hamster", "Talk", 0.9f, "Birch", "FlowerPink", "Stump", 0xB79CF2, 0xFFDDEE, 0x8FD66E},
    {"Bear", "Owl", "Listen", 1, "Pine", "FlowerBlue", "Stump", 0x33488F, 0x9A9BE0, 0x4F9F78},
    {"Cow", "Pig", "Greet", 1.3f, "AppleTree", "FlowerYellow", "Bush", 0x4CCBD9, 0xF2FFE0, 0x9BD453},
    {"Tiger", "Frog", "TouchFoot1", 0.7f, "Pine", "FlowerRed", "Mushroom", 0xF57FA8, 0xFFE0B8, 0x5FBF7A},
};

Painter PaintBackdrop(const Picture& picture) {
  Painter painter(kSide);
  const Color ground = Color::Hex(picture.ground);
  // The picture runs from -1 to 1, so a disc of radius 2 covers its corners too. The sky is all
  // horizon colour at y = -0.1 and all zenith colour at 0.9.
  painter.Fill(Figure::Disc(2), [&](Vec2 p) {
    return Lerp(Color::Hex(picture.horizon), Color::Hex(picture.zenith), p.y + 0.1f);
  });
  painter.Fill(Figure::Disc(0.25f).Move({0.68f, 0.7f}), kWhite.WithAlpha(0.5f), 0.08f);
  painter.Fill(Figure::Disc(0.17f).Move({0.68f, 0.7f}), Color::Hex(0xFFF0A0));
  painter.Fill(
      Figure::Line({-0.1f, 0.8f}, {0.25f, 0.8f}, 0.06f).Join(Figure::Disc(0.1f).Move({0.05f, 0.86f}), 0.03f),
      kWhite);
  painter.Fill(Figure::Disc(1.1f).Move({0.75f, -1.02f}), Lerp(ground, Color::Hex(picture.horizon), 0.45f));
  // The near hill, painted over the far one. Its centre is so low that the top only reaches -3.17
  // + 3 = -0.17.
  painter.Fill(Figure::Disc(3).Move({-0.5f, -3.17f}),
               [&](Vec2 p) { return Lerp(ground.Scaled(0.82f), ground, 1.2f + p.y); });
  // Soft shadows at the feet of the two animals. They are not computed from the scene but have to
  // match the places and frame in Render: the star's 0.2 over the frame's half width of 1.9 is
  // about 0.1, and the ground is at (0 - 1.35) / 1.9, about -0.71.
  for (const auto& [x, y, half] : {std::array{-0.1f, -0.72f, 0.2f}, {0.6f, -0.63f, 0.1f}}) {
    painter.Fill(Figure::Line({x - half, y}, {x + half, y}, 0.045f), kBlack.WithAlpha(0.22f), 0.05f);
  }
  return painter;
}

Bitmap Render(const Picture& picture) {
  const ModelData clips = ReadBakedModel("Clips/Pet");
  const auto animal = [&](const char* name, const char* clip, float time) {
    return Posed(ReadBakedModel(fmt::format("Animals/{}", name)), ClipNamed(clips, clip), time);
  };
  const auto nature = [](const char* name) { return ReadBakedModel(fmt::format("Nature/{}", name)); };
  std::vector<Sitter> sitters{
      {animal(picture.star, picture.clip, picture.time), {0.2f, 0, 0}},
      {animal(picture.friend_of_star, "Greet", 1.1f), {-1.2f, 0, -0.7f}, Euler(0, 22, 0), 0.55f},
      {nature(picture.tree), {1.6f, 0, -4.5f}, kNoRotation, 0.62f},
      {nature(picture.trinket), {1.35f, 0, 0.7f}, kNoRotation, 0.75f}};
  // The sky colour doubles as the seed, so a picture bakes the same each time, and a new zenith
  // also rearranges its grass.
  Random random(picture.zenith);
  for (int i = 0; i < 14; ++i) {
    // Steps from x = -1.8 to 1.45 in front of the star. Every third plant is a flower, five of the
    // fourteen.
    const Vec3 place{-1.8f + 0.25f * i, 0, random.Range(0.9f, 1.9f)};
    sitters.push_back(
        {nature(i % 3 == 0 ? picture.flower : "Grass"), place, Euler(0, random.Range(-40.f, 40.f), 0), 0.8f});
  }
  // The frame is 3.8 by 3.8, square like the picture.
  const Bitmap figures = RenderPortrait(sitters, {.size = {kSide, kSide},
                                                  .yaw = 0,
                                                  .pitch = 12,
                                                  .margin = 0,
                                                  .frame = Bounds{{-1.9f, -0.55f, 0}, {1.9f, 3.25f, 0}}});
  Bitmap whole = PaintBackdrop(picture).bitmap();
  for (size_t i = 0; i < whole.pixels.size(); ++i) {
    const Color figure = figures.pixels[i].ToColor();
    // The figure's colour is taken as opaque and its alpha is used once, as the weight. Both
    // bitmaps are kSide square, so one index fits both.
    whole.pixels[i] = Bitmap::Pixel::From(Lerp(whole.pixels[i].ToColor(), figure.WithAlpha(1), figure.a));
  }
  return whole;
}

/// One unit across, facing -z, and mapped edge to edge.
ModelData RoundedSquare(float half, float radius) {
  constexpr int kSteps = 6;
  MeshData mesh{.positions = {kZero}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kSteps; ++step) {
      // The arc of the upper right corner, from straight up at step 0 to straight right at step 6.
      // The next line turns it to the other corners.
      const Vec3 on_arc = kUp * (half - radius) + kRight * (half - radius) +
                          Euler(0, 0, -90.f * step / kSteps) * kUp * radius;
      mesh.positions.push_back(Euler(0, 0, -90.f * corner) * on_arc);
    }
  }
  const uint32_t rim = mesh.positions.size() - 1;
  // A fan from the middle to the 28 points of the rim; i % rim + 1 leads from point 28 back to
  // point 1.
  for (uint32_t i = 1; i <= rim; ++i) mesh.indices.insert(mesh.indices.end(), {0, i, i % rim + 1});
  for (Vec3 position : mesh.positions) mesh.uvs.push_back(Vec2(position) + 0.5f);
  mesh.ComputeNormals();
  return {.nodes = {{.name = "Face", .mesh = 0, .material = 0}}, .meshes = {mesh}, .materials = {{}}};
}

/// It is stretched over an upright screen, so its stars are painted squat.
Bitmap Cloth() {
  Painter painter(512, Color::Hex(0x74C9E8));
  Outline star = StarOutline(5, 0.55f);
  for (Vec2& corner : star) corner *= Vec2{0.07f, 0.042f};
  for (int i = 0; i < 45; ++i) {
    // Nine rows of five stars. Every other row shifts by 0.2, half the gap between stars, so x
    // stays between -0.9 and 0.9.
    const Vec2 place{-0.9f + 0.4f * (i % 5) + 0.2f * (i / 5 % 2), -0.92f + 0.23f * (i / 5)};
    painter.Fill(Figure::Polygon(star).Grow(0.008f).Move(place), kWhite.WithAlpha(0.22f));
  }
  return painter.bitmap();
}

}  // namespace

void AddPuzzlePictureJobs(Jobs& jobs) {
  jobs.push_back(
      {.name = "Puzzle", .inputs = {kSource, "tools/bake/pictures/painter.cpp"}, .run = [](Output& output) {
         output.AddModel("Puzzle/Tile", RoundedSquare(0.497f, 0.05f));
         output.AddModel("Puzzle/Frame", RoundedSquare(0.5f, 0.03f));
         output.AddModel("Puzzle/Sheet", RoundedSquare(0.5f, 0.001f));
         output.AddPicture("Puzzle/Cloth", Cloth());
       }});
  for (int number = 1; const Picture& picture : kPictures) {
    std::vector<std::string> reads{"Clips/Pet"};
    for (const char* name : {picture.star, picture.friend_of_star})
      reads.push_back(fmt::format("Animals/{}", name));
    for (const char* name : {picture.tree, picture.flower, picture.trinket, "Grass"})
      reads.push_back(fmt::format("Nature/{}", name));
    // The job runs after this loop has ended. The reference stays good because it points into
    // kPictures, which lasts as long as the program.
    AddRenderJob(jobs, fmt::format("PuzzleTexture/Puzzle_{}", number++), kSource, reads,
                 [&picture] { return Render(picture); });
  }
}

}  // namespace vornly::bake
