/*
 * Holds the single device state that the other code reaches through `State()`, which opens the
 * device on first need with the options `Start` stored. `Ownership` files a destroy callback under
 * a fresh id in the `owned` table. When the owner goes, the callback moves to the queue's
 * retirement; whatever is still filed at shutdown is destroyed there. Frame calls, `Finish` and
 * the object count test the pointer instead, so they do not open a device just to find nothing to
 * do.
 */
#include "engine/gpu/device.h"

#include <utility>

#include "engine/gpu/vulkan/device_state.h"

namespace vornly::Gpu {
namespace {

DeviceOptions device_options;
// Plain values, so that handles in other statics can still look at them while the process ends.
DeviceState* state = nullptr;
// Not reset by `Shutdown`, so an id held from an earlier device cannot match an object of a later
// one.
uint64_t last_owned_id = 0;

}  // namespace

DeviceState& State() {
  // If opening throws, the pointer stays null and the next call tries again.
  if (!state) state = new DeviceState(device_options);
  return *state;
}

DeviceState::~DeviceState() {
  // Vulkan forbids destroying objects that submitted work still uses.
  vkDeviceWaitIdle(context.device);
  for (const auto& [id, object] : owned) object.destroy(context.device);
  for (const auto& [sampler, handle] : samplers_) vkDestroySampler(context.device, handle, nullptr);
}

VkSampler DeviceState::SamplerFor(Sampler sampler) {
  // Equal settings share one sampler, which is kept until shutdown.
  for (const auto& [known, handle] : samplers_) {
    if (known == sampler) return handle;
  }
  // Every filter but `Nearest` blends texels within a level; only `Trilinear` also blends between
  // levels.
  const VkFilter filter = sampler.filter == Sampler::Filter::Nearest ? VK_FILTER_NEAREST : VK_FILTER_LINEAR;
  const VkSamplerAddressMode wrap = sampler.wrap == Sampler::Wrap::Repeat
                                        ? VK_SAMPLER_ADDRESS_MODE_REPEAT
                                        : VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
  const VkSamplerCreateInfo create{.sType = VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO,
                                   .magFilter = filter,
                                   .minFilter = filter,
                                   .mipmapMode = sampler.filter == Sampler::Filter::Trilinear
                                                     ? VK_SAMPLER_MIPMAP_MODE_LINEAR
                                                     : VK_SAMPLER_MIPMAP_MODE_NEAREST,
                                   .addressModeU = wrap,
                                   .addressModeV = wrap,
                                   .addressModeW = wrap,
                                   .compareEnable = sampler.compare,
                                   .compareOp = VK_COMPARE_OP_LESS_OR_EQUAL,
                                   .maxLod = VK_LOD_CLAMP_NONE};
  VkSampler handle = VK_NULL_HANDLE;
  Check(vkCreateSampler(context.device, &create, nullptr, &handle), "make a sampler");
  return samplers_.emplace_back(sampler, handle).second;
}

const Texture& DeviceState::White() {
  if (!white_) white_ = Texture::From(Bitmap::Filled(1, 1, kWhite), Format::Rgba8, false);
  return white_;
}

void Ownership::Take(std::function<void(VkDevice)> destroy, LiveObjects counts_as) {
  ids_.push_back(++last_owned_id);
  State().owned.emplace(ids_.back(), DeviceState::Owned{std::move(destroy), counts_as});
}

Ownership::~Ownership() {
  if (!state) return;
  for (const uint64_t id : ids_) {
    // An id from an earlier device finds nothing here and is skipped. Extracting also takes the
    // object out of the live count at once and keeps shutdown from destroying it a second time.
    if (auto object = state->owned.extract(id)) state->queue.Retire(std::move(object.mapped().destroy));
  }
}

void Start(DeviceOptions options) {
  device_options = std::move(options);
  if (device_options.surface.create || device_options.validate) State();
}

void Shutdown() {
  // The pointer is null before the destructor starts, so cached programs that drop their
  // `Ownership` during it return early. Their Vulkan objects have already gone in the loop over
  // `owned`.
  delete std::exchange(state, nullptr);
  device_options = {};
}

const DeviceInfo& Info() { return State().context.info; }

LiveObjects CountLiveObjects() {
  LiveObjects live;
  if (!state) return live;
  for (const auto& [id, object] : state->owned) {
    live.buffers += object.counts_as.buffers;
    live.textures += object.counts_as.textures;
    live.bytes += object.counts_as.bytes;
  }
  return live;
}

void BeginFrame() {
  if (state) state->queue.BeginFrame();
}

void EndFrame() {
  if (state) state->queue.EndFrame(!state->context.surface);
}

void Finish() {
  if (state) state->queue.Finish();
}

void Present(const Texture& picture, IVec2 window_size) {
  if (picture) State().swapchain.Present(State().queue, Access::Of(picture), window_size);
}

}  // namespace vornly::Gpu
