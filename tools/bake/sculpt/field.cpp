/*
 * Answers questions about a sculpted piece by folding its shapes together in order. The
 * constructor sorts pointers to the shapes into solids, which form the surface, and paints, which
 * only colour it. DistanceTo is the base on which NormalAt and Project build, while LookAt repeats
 * its fold to learn which shape shows at a point. Within makes a smaller field for work in one
 * region.
 */
#include "bake/sculpt/field.h"

namespace vornly::bake {
namespace {

// The distance before any shape is added, and so the answer for a field without solids.
constexpr float kFarAway = 1000;

/// How soft the edges of colours are.
struct Softness {
  float solids, paints;
};
constexpr Softness kBodySoftness{0.02f, 0.015f}, kRigidSoftness{0.006f, 0.003f};

/// A bone's weight falls by e for each such step that it lies behind the nearest.
constexpr float kWeightFalloff = 0.025f;

// A cut is a smooth maximum of the distance and the negated shape. Blend aside, a point 0.2 deep
// in the solid and 0.05 deep in the cut gets max(-0.2, 0.05) = 0.05, so it is now outside.
float Combine(float distance, const Shape& shape, float own) {
  return shape.op == Shape::Op::Add ? SmoothMin(distance, own, shape.blend)
                                    : -SmoothMin(-distance, own, shape.blend);
}

float Edge(float width, float x) { return SmoothStep(-width, width, x); }

}  // namespace

// Keeps pointers into `piece.shapes`, so that list must not be changed while the field is in use.
Field::Field(const Piece& piece) : piece_(&piece) {
  for (const Shape& shape : piece.shapes) {
    (shape.op == Shape::Op::Paint ? paints_ : solids_).push_back(&shape);
    if (shape.op != Shape::Op::Paint) widest_blend_ = std::max(widest_blend_, shape.blend);
  }
}

Field Field::Within(const Bounds& region) const {
  Field near;
  near.piece_ = piece_;
  near.widest_blend_ = widest_blend_;
  // A later shape blends with the earlier ones from as far off as its own blend, so all need the widest.
  const Bounds reach = region.Grown(widest_blend_ + 2 * piece_->cell);
  for (const Shape* shape : solids_) {
    if (shape->solid.bounds().Overlaps(reach)) near.solids_.push_back(shape);
  }
  for (const Shape* shape : paints_) {
    // Uses the body's softness, the larger of the two, so the margin is enough for rigid pieces as
    // well.
    const float blur = shape->blend + 2 * kBodySoftness.paints;
    if (shape->solid.bounds().Overlaps(region.Grown(blur))) near.paints_.push_back(shape);
  }
  return near;
}

// Order matters: a cut only bites into shapes before it, and a later add can fill it again.
float Field::DistanceTo(Vec3 point) const {
  float distance = kFarAway;
  for (const Shape* shape : solids_) distance = Combine(distance, *shape, shape->solid.DistanceTo(point));
  return distance;
}

Vec3 Field::NormalAt(Vec3 point) const {
  Vec3 slope{};
  // Four corners of a tetrahedron give the gradient's direction with four samples instead of six.
  // The corners sum to zero, so the distance at the point itself cancels out.
  for (Vec3 corner : {Vec3{1, -1, -1}, Vec3{-1, -1, 1}, Vec3{-1, 1, -1}, Vec3{1, 1, 1}}) {
    slope += corner * DistanceTo(point + corner * (piece_->cell * 0.1f));
  }
  return Normalized(slope);
}

Vec3 Field::Project(Vec3 point) const {
  // Blending makes the distance inexact, so one step may miss; up to four are taken, ending early
  // within a hundredth of a cell.
  for (int step = 0; step < 4; ++step) {
    const float distance = DistanceTo(point);
    if (std::abs(distance) < piece_->cell * 0.01f) break;
    point -= NormalAt(point) * distance;
  }
  return point;
}

Field::Look Field::LookAt(Vec3 point) const {
  const Softness softness = piece_->is_body() ? kBodySoftness : kRigidSoftness;
  Look look;
  float distance = kFarAway;
  for (const Shape* shape : solids_) {
    const float own = shape->solid.DistanceTo(point);
    const bool cuts = shape->op == Shape::Op::Cut;
    // Must use the distance from before this shape. On a cut's wall, where `own` is 0, with 0.3 of
    // solid around it, the edge sees 0.3 and the share is 1.
    const float share = Edge(softness.solids, (cuts ? -distance : distance) - own);
    look = {Lerp(look.color, shape->color, share), Lerp(look.bare, cuts, share)};
    distance = Combine(distance, *shape, own);
  }
  for (const Shape* shape : paints_) {
    const float share = Edge(std::max(shape->blend, softness.paints), -shape->solid.DistanceTo(point));
    // Paint leaves bare surfaces alone, so a cut keeps its own colour.
    look.color = Lerp(look.color, shape->color, share * (1 - look.bare));
  }
  return look;
}

MeshData::Influence Field::InfluenceAt(Vec3 point) const {
  std::vector<std::pair<float, int>> bones;  // by distance
  for (const Shape* shape : solids_) {
    if (shape->op == Shape::Op::Add) bones.emplace_back(shape->solid.DistanceTo(point), shape->bone);
  }
  std::ranges::sort(bones);

  const int most = piece_->is_body() ? 4 : 1;
  MeshData::Influence influence{.weights = {}};
  int count = 0;
  for (auto [distance, bone] : bones) {
    // The nearest bone gets 1 before normalising. One that is 0.025 further gets 0.37, so the pair
    // ends as 0.73 and 0.27; beyond about 0.155 further a bone is dropped.
    const float weight = std::exp((bones[0].first - distance) / kWeightFalloff);
    if (count == most || weight < 0.002f) break;
    // Several shapes may share a bone, and only the nearest counts. The search stops at `count`,
    // since the unused slots also hold numbers.
    if (std::count(influence.joints.begin(), influence.joints.begin() + count, bone)) continue;
    influence.joints[count] = static_cast<uint8_t>(bone);
    influence.weights[count++] = weight;
  }
  influence.weights /= glm::dot(influence.weights, Vec4{1});
  return influence;
}

// Cuts only take away, so adds alone set the bounds; the margin leaves room for blends that bulge.
Bounds Field::ComputeBounds() const {
  Bounds bounds;
  for (const Shape* shape : solids_) {
    if (shape->op == Shape::Op::Add) bounds.Include(shape->solid.bounds());
  }
  return bounds.Grown(widest_blend_ / 2);
}

std::vector<Field> FieldsOf(const Sculpt& sculpt) {
  return std::vector<Field>(sculpt.pieces.begin(), sculpt.pieces.end());
}

}  // namespace vornly::bake
