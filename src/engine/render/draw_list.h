#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/render/frame/culling.h"
#include "engine/render/frame/draw.h"
#include "engine/render/mesh.h"

namespace vornly {

/// Triangles made afresh for one draw, four vertices at a time.
struct Quads {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  /// `right` and `up` reach from the centre to the edges, as the front shows them.
  void Add(Vec3 center, Vec3 right, Vec3 up, Color color, Rect uv = {0, 0, 1, 1});
};

/// What the renderers in one view want drawn. Each draw takes the tint, sorting order and shadow settings of
/// the renderer that adds it, and a renderer's blended draws keep their order. Materials, textures and
/// bindings must last until the view is drawn; no material is plain white.
class DrawList {
 public:
  /// `lamps` are the point lights in use, each a place and a range.
  DrawList(const View& view, std::span<const Vec4> lamps) : view_(view), lamps_(lamps) {}

  const View& view() const { return view_; }
  /// From the eye to the middle of the renderer that is being asked, for choosing its detail.
  float distance() const { return Distance(view_.eye, bounds_.center()) * view_.detail_scale; }

  /// `vertices`, when given, stand in for the mesh's own.
  void AddMesh(const Mesh& mesh, std::span<const DrawInstance> instances, const Material* material,
               const Gpu::Buffer& vertices = {});
  /// `texture`, when given, stands in for the material's.
  void AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Mat4& pose,
                    const Material* material, const Texture* texture = nullptr);
  /// For a material whose vertex shader brings its own inputs. An indirect draw counts `geometry.count`
  /// toward the frame's triangles.
  void AddGeometry(Gpu::Geometry geometry, const Material& material, const Gpu::Bindings* bindings = nullptr);

  /// Asks each renderer, and answers the draws in the order to make them.
  std::vector<Draw> Gather(const std::vector<Culling::Hit>& hits);

 private:
  using BatchKey = std::tuple<const Mesh*, const Material*, Draw::Traits, bool>;

  Draw Begin(const Material* material) const;
  void AddInstances(Draw& draw, std::span<const DrawInstance> instances) const;

  const View& view_;
  std::span<const Vec4> lamps_;
  const Renderer* renderer_ = nullptr;
  Bounds bounds_;
  bool settled_ = false;
  std::vector<Draw> draws_;
  std::map<BatchKey, size_t> batches_;
};

}  // namespace vornly
