#pragma once

#include <functional>
#include <string>
#include <vector>

/// The graphics device. Work runs in the order it is asked for, and each piece sees what the earlier ones
/// wrote: there are no barriers to place. Buffers, textures and programs are shared handles, none at first,
/// and may be let go at any time, even while in use or after `Shutdown`. Main thread only.
///
/// Clip space has +y up and depth from 0 (near) to 1 (far). Pixels and texels count from the bottom-left,
/// `gl_FragCoord` too. Front faces wind clockwise.
namespace vornly::Gpu {

/// What a window gives so that it can be drawn to.
struct WindowSurface {
  std::vector<const char*> instance_extensions;
  /// Takes the graphics library's instance and answers its surface, or null.
  std::function<void*(void* instance)> create;
};

struct DeviceOptions {
  bool validate = false;
  int shader_level = 0;   // above 0: report no more than this
  WindowSurface surface;  // without one, every frame is waited for, so that runs repeat
};

struct DeviceInfo {
  std::string name;
  std::string graphics_interface;  // "Vulkan"
  int shader_level = 0;
  bool software = false;  // draws on the processor, where triangles and multisampling are dear
};

struct LiveObjects {
  int buffers = 0, textures = 0;
  size_t bytes = 0;

  bool operator==(const LiveObjects&) const = default;
};

/// With a surface or validation the device opens at once, otherwise when first needed. Throws a
/// `StartupError` when there is none.
void Start(DeviceOptions options = {});
void Shutdown();

const DeviceInfo& Info();
/// What callers hold now.
LiveObjects CountLiveObjects();
/// Graphics pipelines made so far. Making one stalls its frame, so a scene makes its own as it loads.
int PipelinesMade();

/// Hands over the read-backs that have arrived.
void BeginFrame();
/// Sends the frame's work off, and ends the life of transient buffers.
void EndFrame();
/// Waits for all the work asked for so far.
void Finish();

}  // namespace vornly::Gpu
