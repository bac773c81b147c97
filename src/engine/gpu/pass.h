#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/gpu/program.h"

namespace vornly::Gpu {

/// Textures to draw to. `color` and `depth` can be sampled once the pass has ended.
struct RenderTarget {
  RenderTarget() = default;
  /// Either format may be `None`. With more than one sample, each pass ends by resolving into `color`, and
  /// `depth` cannot be sampled.
  RenderTarget(IVec2 size, Format color_format, Format depth_format, int samples = 1);

  explicit operator bool() const { return color || depth; }
  IVec2 size() const { return (color ? color : depth).size(); }

  Texture color;
  Texture depth;
  Texture multisampled_color;
};

enum class Blend : uint8_t { Opaque, Alpha, Premultiplied, Additive };  // `Additive` scales by alpha
enum class Cull : uint8_t { Back, Front, None };
enum class DepthTest : uint8_t { LessOrEqual, Always };
enum class Topology : uint8_t { Triangles, Lines };

struct DrawState {
  Blend blend = Blend::Opaque;
  Cull cull = Cull::Back;
  DepthTest depth_test = DepthTest::LessOrEqual;
  bool depth_write = true;
  bool alpha_to_coverage = false;
  Topology topology = Topology::Triangles;
  float depth_bias = 0, slope_bias = 0;  // in steps of the depth format; times the depth's slope

  bool operator==(const DrawState&) const = default;
};

/// Where a buffer's records hold a vertex shader's inputs, by name. Make each layout once.
class VertexLayout {
 public:
  enum class Type : uint8_t { Vec2, Vec3, Vec4, Mat4, Unorm8x4 };
  enum class Rate : uint8_t { Vertex, Instance };
  struct Attribute {
    Name name;
    Type type;
    uint32_t offset;
  };

  explicit VertexLayout(std::vector<Attribute> attributes, Rate rate = Rate::Vertex);

 private:
  friend struct Access;

  std::vector<Attribute> attributes_;
  Rate rate_;
  uint64_t hash_;
};

struct VertexStream {
  const VertexLayout* layout = nullptr;
  Buffer buffer;  // its stride is the step between vertices
};

struct Geometry {
  std::array<VertexStream, 4> streams;  // an input comes from the first that has it
  Buffer indices;                       // none: the vertices in order
  int count = 0, first = 0;             // of indices, or else of vertices
  int instance_count = 1, first_instance = 0;
  /// When set, the numbers come from here: count, instance count, first, base vertex (only with indices), 0.
  Buffer indirect_arguments;
};

/// What is not cleared is kept.
struct Clear {
  std::optional<Vec4> color;
  bool depth = false;  // to 1
};

/// Draws to a target for as long as it lives. Whatever else is asked of the device meanwhile (writes,
/// dispatches, whole other passes) runs before this pass does.
class Pass {
 public:
  explicit Pass(const RenderTarget& target, const Clear& clear = {});
  Pass(const Pass&) = delete;
  ~Pass();

  /// In pixels. Both start as the whole target.
  void SetViewport(IVec2 corner, IVec2 size);
  void SetScissor(IVec2 corner, IVec2 size);

  /// The first draw of each mix of program, state, layouts and target formats is slow.
  void Draw(const GraphicsProgram& program, const DrawState& state, const Geometry& geometry,
            BindingLayers bindings);

 private:
  struct Recording;
  std::unique_ptr<Recording> recording_;
};

}  // namespace vornly::Gpu
