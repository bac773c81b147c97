#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gpu/bindings.h"

// Programs are named by their path below shaders/, without the ending. Each line such as
//   #pragma keywords _ SKINNED INSTANCED
// in a shader offers a choice of one macro to define ("_" for none), and the build compiles every
// combination. Loading takes from each line the keyword asked for, or else the first. Each variant is loaded
// once. One that cannot be loaded is logged, and running it does nothing.
namespace vornly::Gpu {

struct ProgramStorage;
using Keywords = std::vector<std::string>;

class GraphicsProgram {
 public:
  /// With no fragment shader it draws only depth.
  static GraphicsProgram Load(std::string_view vertex, std::string_view fragment,
                              const Keywords& keywords = {});

  explicit operator bool() const { return storage_ != nullptr; }
  auto operator<=>(const GraphicsProgram&) const = default;

 private:
  friend struct Access;

  std::shared_ptr<ProgramStorage> storage_;
};

class ComputeProgram {
 public:
  static ComputeProgram Load(std::string_view name, const Keywords& keywords = {});

  explicit operator bool() const { return storage_ != nullptr; }

  void Dispatch(BindingLayers bindings, int groups_x, int groups_y = 1, int groups_z = 1) const;
  /// Enough groups along x for this many threads.
  void DispatchThreads(BindingLayers bindings, int threads) const;
  /// `arguments` holds the three group counts.
  void DispatchIndirect(BindingLayers bindings, const Buffer& arguments, size_t byte_offset = 0) const;

 private:
  friend struct Access;

  std::shared_ptr<ProgramStorage> storage_;
};

}  // namespace vornly::Gpu
