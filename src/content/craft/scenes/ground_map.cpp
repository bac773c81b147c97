/*
 * Paints level ground into a square grid of texels, each a colour with the water's depth in its
 * fourth part, and turns that grid into a textured mesh and scattered plants. Fill and Stroke
 * overwrite what lies beneath, so their order decides what shows. Weather comes after them, as it
 * softens and tints what was painted. AddGround and Dress only read the grid and are called last.
 */
#include "content/craft/scenes/ground_map.h"

#include "content/kit/scenery.h"
#include "craft/core/generation/polygon.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace vornly::content {
namespace {

constexpr float kWaterline = 0.4f;  // as in ground.frag
constexpr Color kSand = Color::Hex(0xEBD9A4);

}  // namespace

// A half side of 56 with 2.5 texels per unit gives 2 * 56 * 2.5 = 280 texels a side. Alpha 0 makes
// it all land at first.
GroundMap::GroundMap(float half_side, float texels_per_unit, Color color)
    : half_side_(half_side),
      size_(RoundToInt(2 * half_side * texels_per_unit)),
      texels_(size_ * size_, color.WithAlpha(0).ToVec4()) {}

// Answers the texel's centre: with 280 texels over a half side of 56, x = 0 lies at -55.8, half a
// texel in from the edge.
Vec3 GroundMap::PlaceOf(int x, int y) const {
  return (Vec3(x + 0.5f, 0, y + 0.5f) * (2.f / size_) - Vec3(1, 0, 1)) * half_side_;
}

// The inverse of PlaceOf. Places beyond the map are clamped to its border texels, so shapes may
// reach past the edge without indexing outside the grid.
IVec2 GroundMap::TexelOf(Vec3 place) const {
  return glm::clamp(IVec2((Vec2{place.x, place.z} / half_side_ + 1.f) * (size_ / 2.f)), 0, size_ - 1);
}

template <class Function>
void GroundMap::ForEachTexel(const Bounds& region, const Function& visit) {
  const IVec2 first = TexelOf(region.min), last = TexelOf(region.max);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) visit(PlaceOf(x, y), texels_[y * size_ + x]);
  }
}

void GroundMap::Fill(std::span<const Vec3> polygon, Color color, float depth) {
  Bounds region;
  for (const Vec3 corner : polygon) region.Include(corner);
  ForEachTexel(region, [&](Vec3 place, Vec4& texel) {
    if (QuarrowEngine::WorldGenTool::IsPointInPolygon(place, polygon))
      texel = color.WithAlpha(depth).ToVec4();
  });
}

void GroundMap::Stroke(std::span<const Vec2> path, float width, Color color) {
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec3 from{path[i - 1].x, 0, path[i - 1].y}, to{path[i].x, 0, path[i].y};
    ForEachTexel(Bounds{glm::min(from, to), glm::max(from, to)}.Grown(width), [&](Vec3 place, Vec4& texel) {
      // The quotient is the share of the way from `from` to `to`: for (0, 0) to (4, 0), the place
      // (1, 1) gives 4 / 16 = 0.25 and the nearest point (1, 0). Two equal points in a row would
      // divide by zero.
      const Vec3 nearest = Lerp(from, to, Dot(place - from, to - from) / LengthSquared(to - from));
      // Depth 0 turns water into land, so a pond that must cover a trail's end has to be filled
      // after the stroke.
      if (Distance(place, nearest) < width / 2) texel = color.WithAlpha(0).ToVec4();
    });
  }
}

void GroundMap::Blur() {
  const int last = static_cast<int>(texels_.size()) - 1;
  // Stride 1 mixes neighbours in x and stride size_ those in z, which together average 3 by 3
  // texels. Each pass reads from a copy, so that texels already written do not feed into the next
  // ones.
  for (const int stride : {1, size_}) {
    const std::vector<Vec4> sharp = texels_;
    for (int i = 0; i <= last; ++i)
      texels_[i] = (sharp[std::max(i - stride, 0)] + sharp[i] + sharp[std::min(i + stride, last)]) / 3.f;
  }
}

void GroundMap::Weather() {
  Blur();
  Blur();
  ForEachTexel(Bounds::Around(kZero, Vec3{2 * half_side_}), [](Vec3 place, Vec4& texel) {
    const float patch = Noise(place / 7.f) + 0.5f * Noise(place / 2.7f, 1);
    // Needs the blur first, since only a ramp in depth gives a band of sand. Depth 0.3 is all
    // sand, 0.6 half and 0.8 none; the depth itself stays as it was.
    const float beach = SmoothStep(0, 0.12f, texel.w) * (1 - SmoothStep(kWaterline, 0.8f, texel.w));
    const Vec3 land = Vec3(texel) * (kOne + Vec3{0.09f, 0.05f, 0.01f} * patch);
    texel = {Lerp(land, Vec3(kSand.ToVec4()), beach), texel.w};
  });
}

Object& GroundMap::AddGround(Object& parent) const {
  Bitmap picture{size_, size_};
  for (const Vec4 texel : texels_)
    picture.pixels.push_back(Bitmap::Pixel::From({texel.r, texel.g, texel.b, texel.a}));
  const auto material = Material::Create(
      {.texture = Texture::Load("Craft/Land/Detail"), .repeats = true, .fragment_shader = "craft/ground"});
  material->second_texture = Texture::Create(std::move(picture), false);
  material->parameters.Set("half_side", half_side_);

  // Light is worked out at the vertices, so one quad would not do.
  const uint32_t row = CeilToInt(half_side_ / 10) + 1;
  MeshData mesh;
  for (uint32_t i = 0; i < row * row; ++i) {
    const Vec2 place = (Vec2(i % row, i / row) * (2.f / (row - 1)) - 1.f) * half_side_;
    mesh.positions.emplace_back(place.x, 0, place.y);
    mesh.uvs.push_back(place);
    // Each vertex closes the cell between itself and the row and column before it. The first row
    // and column have no such cell, and there the unsigned subtraction would wrap.
    if (i % row > 0 && i >= row)
      mesh.indices.insert(mesh.indices.end(), {i - row - 1, i - 1, i, i - row - 1, i, i - row});
  }
  Object& ground = parent.AddChild("Ground");
  AddMesh(ground, Mesh::Create(std::move(mesh)), material).casts_shadows = false;
  return ground;
}

void GroundMap::Dress(Object& parent, float plants_per_square_unit) const {
  constexpr float kSeenWithin = 30;
  const auto scatter = [&](const char* model) { return &kit::AddScatter(parent, model, kSeenWithin); };
  ScatterRenderer *grass = scatter("Nature/Grass"), *pebbles = scatter("Nature/Pebbles"),
                  *lilies = scatter("Craft/Land/Lily");
  const std::array flowers{scatter("Nature/FlowerWhite"), scatter("Nature/FlowerYellow"),
                           scatter("Nature/FlowerPink"), scatter("Nature/FlowerBlue")};

  Random random(5);
  // The meadow, with half side 56 and density 0.7, gets 4 * 56 * 56 * 0.7, about 8781 tries. Many
  // of them plant nothing.
  for (int left = RoundToInt(4 * half_side_ * half_side_ * plants_per_square_unit); left > 0; --left) {
    const Vec3 place{random.Range(-half_side_, half_side_), 0, random.Range(-half_side_, half_side_)};
    const IVec2 at = TexelOf(place);
    const Vec4 texel = texels_[at.y * size_ + at.x];
    const float luck = random.Value();
    const auto add = [&](ScatterRenderer* kind, float size, Color tint = kWhite) {
      kind->Add(Compose(place, Euler(0, random.Range(0.f, 360.f), 0), Vec3{size * random.Range(0.7f, 1.2f)}),
                tint);
    };
    // Any depth at all counts as wet, so the blurred, sandy shore stays bare and lilies keep to
    // water deeper than 0.75.
    if (texel.w > 0) {
      if (texel.w > 0.75f && luck < 0.06f) add(lilies, 1);
    } else if (texel.g < 1.1f * std::max(texel.r, texel.b)) {
      if (luck < 0.1f) add(pebbles, 0.6f, Lerp(Color{texel.r, texel.g, texel.b}, kWhite, 0.6f));
    } else if (luck < 0.3f * Noise(place / 6.f, 2)) {
      // The slow noise gives neighbours the same kind of flower. The last remainder guards against
      // an index of 4.
      add(flowers[FloorToInt(Repeat(4 * Noise(place / 13.f, 3), 4)) % 4], 0.8f);
    } else {
      add(grass, 0.85f, Color{std::min(texel.r * 1.85f, 1.f), std::min(texel.g * 1.25f, 1.f), 0.9f});
    }
  }
}

std::vector<Vec3> Oval(Vec2 center, Vec2 radii, float yaw) {
  std::vector<Vec3> outline;
  // The last angle is 340, which makes 18 corners without repeating the first.
  for (float angle = 0; angle < 359; angle += 20) {
    const Vec3 spoke{std::cos(Radians(angle)) * radii.x, 0, std::sin(Radians(angle)) * radii.y};
    outline.push_back(Vec3{center.x, 0, center.y} + Euler(0, yaw, 0) * spoke);
  }
  return outline;
}

}  // namespace vornly::content
