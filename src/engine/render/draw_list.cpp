/*
 * Turns the renderers that culling found into a sorted list of draws. Gather sets renderer_,
 * bounds_ and settled_ for one hit at a time and calls its Submit, which calls back into the Add
 * methods. These read that state, so they have meaning only during a Submit. Meshes with equal
 * keys that come no later than the sky merge into one instanced draw through batches_, which holds
 * positions in draws_. Sorting by queue and order comes last.
 */
#include "engine/render/draw_list.h"

#include "engine/core/log.h"
#include "engine/render/environment.h"
#include "engine/render/frame/shared_assets.h"
#include "engine/render/renderer.h"

namespace vornly {
namespace {

int QueueOf(const Draw& draw) {
  if (draw.material->queue) return *draw.material->queue;
  if (draw.blended()) return Material::kTransparentQueue;
  return draw.material->blend == Material::Blend::Cutout ? Material::kCutoutQueue : Material::kOpaqueQueue;
}

}  // namespace

void Quads::Add(Vec3 center, Vec3 right, Vec3 up, Color color, Rect uv) {
  const auto first = static_cast<uint32_t>(vertices.size());
  // With right along +x and up along +y this gives -z, back toward a viewer who looks along +z.
  const Vec3 normal = Normalized(Cross(up, right));
  const Bitmap::Pixel pixel = Bitmap::Pixel::From(color);
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    const Vec2 side = corner * 2.f - 1.f;
    vertices.push_back({center + right * side.x + up * side.y, normal, uv.min() + uv.size() * corner, pixel});
  }
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

Draw DrawList::Begin(const Material* material) const {
  Draw draw{.material = material ? material : SharedAssets::Get().plain.get()};
  draw.texture = draw.material->texture.get();
  draw.traits.mirrored = view_.mirrored;
  if (view_.for_shadows) return draw;

  const float depth = Dot(bounds_.center() - view_.eye, view_.forward);
  // Half the box's length along the view: extents (1, 2, 3) seen along z give 3, so a box centred
  // 10 ahead spans 7 to 13.
  const float reach = Dot(bounds_.extents(), glm::abs(view_.forward));
  draw.traits.faded = renderer_->tint.a < 1;
  if (!draw.material->unlit) {
    draw.traits.shadowed =
        renderer_->receives_shadows && depth - reach < Environment::Current().shadow_distance;
    draw.traits.lamplit = std::ranges::any_of(
        lamps_, [&](Vec4 lamp) { return Distance(bounds_.ClosestPoint(lamp), lamp) < lamp.w; });
  }
  // Solid things go by their far side, which puts the ground after what stands on it and hides it.
  draw.queue = QueueOf(draw);
  // Past the sky, sorting_order decides first and then the farther draw: depths 12 and 5 become
  // -12 and -5, so the nearer one blends over the other.
  draw.order = draw.queue > Material::kSkyQueue ? std::pair(renderer_->sorting_order, -depth)
                                                : std::pair(0, depth + reach);
  return draw;
}

void DrawList::AddInstances(Draw& draw, std::span<const DrawInstance> instances) const {
  for (const DrawInstance& instance : instances) {
    draw.instances.emplace_back(instance).color *= renderer_->tint.ToVec4();
  }
}

void DrawList::AddMesh(const Mesh& mesh, std::span<const DrawInstance> instances, const Material* material,
                       const Gpu::Buffer& vertices) {
  if (instances.empty() || mesh.data().indices.empty()) return;
  Draw draw = Begin(material);
  // The first instance speaks for the whole span, so one call must not mix mirrored and plain
  // instances. A mirrored object in a mirrored view cancels out.
  draw.traits.mirrored ^= instances.front().mirrors();
  const bool shares_vertices = !vertices || vertices == mesh.vertices();
  draw.still = view_.for_shadows && settled_ && shares_vertices &&
               draw.material->vertex_shader == Material::kStandardShader;
  if (shares_vertices && draw.queue <= Material::kSkyQueue) {
    // Records the place that emplace_back fills at the end, so nothing may join draws_ in between.
    // A position stays good when the vector grows, where a pointer would not.
    const auto [batch, is_new] =
        batches_.try_emplace({&mesh, draw.material, draw.traits, draw.still}, draws_.size());
    if (!is_new) {
      Draw& earlier = draws_[batch->second];
      earlier.order = std::min(earlier.order, draw.order);
      return AddInstances(earlier, instances);
    }
  }
  draw.geometry.streams[0] = {&Vertex::Layout(), shares_vertices ? mesh.vertices() : vertices};
  const bool thinned = view_.for_shadows && draw.material->blend == Material::Blend::Opaque;
  draw.geometry.indices = thinned ? mesh.shadow_indices() : mesh.indices();
  draw.geometry.count = draw.geometry.indices.count();
  AddInstances(draws_.emplace_back(std::move(draw)), instances);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                            const Mat4& pose, const Material* material, const Texture* texture) {
  if (indices.empty()) return;
  const DrawInstance instance = DrawInstance::At(pose);
  Draw& draw = draws_.emplace_back(Begin(material));
  if (texture) draw.texture = texture;
  draw.traits.mirrored ^= instance.mirrors();
  draw.geometry.streams[0] = {&Vertex::Layout(), Gpu::Buffer::Transient(vertices)};
  draw.geometry.indices = Gpu::Buffer::Transient(indices);
  draw.geometry.count = static_cast<int>(indices.size());
  AddInstances(draw, {&instance, 1});
}

void DrawList::AddGeometry(Gpu::Geometry geometry, const Material& material, const Gpu::Bindings* bindings) {
  Draw& draw = draws_.emplace_back(Begin(&material));
  draw.geometry = std::move(geometry);
  draw.bindings = bindings;
  // There are no instances to carry the tint, so it goes into the draw, where SurfaceOf multiplies
  // it into the material's colour.
  draw.tint = renderer_->tint;
}

std::vector<Draw> DrawList::Gather(const std::vector<Culling::Hit>& hits) {
  for (const Culling::Hit& hit : hits) {
    renderer_ = hit.renderer;
    bounds_ = hit.bounds;
    settled_ = hit.settled;
    Guarded([&] { hit.renderer->Submit(*this); });
  }
  // The sort moves the draws, so the positions in batches_ must not be used after this.
  batches_.clear();
  std::ranges::stable_sort(draws_, {}, [](const Draw& draw) { return std::pair(draw.queue, draw.order); });
  return std::exchange(draws_, {});
}

}  // namespace vornly
