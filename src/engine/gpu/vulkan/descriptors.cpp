/*
 * Turns the bindings given for a draw or dispatch into the descriptors and push constants a
 * program expects. Resolve looks up each of the program's slots by name and stores the results in
 * this object; Send then records them into a command buffer, leaving out descriptors that have not
 * changed. Send therefore has to follow a Resolve that succeeded for the same program.
 */
#include "engine/gpu/vulkan/descriptors.h"

#include "engine/gpu/vulkan/device_state.h"

namespace vornly::Gpu {
namespace {

struct Found {
  const Access::Entry* entry = nullptr;
  Bytes value;
};

/// A name set to no buffer or no texture counts as not set.
Found Find(BindingLayers layers, Name name) {
  // The first layer with a usable entry wins, so earlier layers override later ones. Null layers
  // are allowed.
  for (const Bindings* layer : layers) {
    if (!layer) continue;
    for (const Access::Entry& entry : Access::Entries(*layer)) {
      if (entry.name != name) continue;
      if (entry.size > 0 || entry.buffer || entry.texture) return {&entry, Access::Value(*layer, entry)};
    }
  }
  return {};
}

// Writes exactly `size` bytes. For 16, a value of 12 bytes is followed by 4 zeros, and one of 20
// loses its last 4.
void CopyPadded(Bytes value, std::byte* to, size_t size) {
  const size_t used = std::min(value.size(), size);
  std::fill(std::copy_n(value.data(), used, to), to + size, std::byte{});
}

// A value bound under the block's own name fills all of it, and single members are then not looked
// up. Otherwise each member is found by name, and one that is not set becomes zeros.
void FillBlock(const Slot& block, const Found& whole, BindingLayers layers, std::byte* to) {
  if (whole.entry) return CopyPadded(whole.value, to, block.size);
  for (const Slot::Member& member : block.members) {
    CopyPadded(Find(layers, member.name).value, to + member.offset, member.size);
  }
}

}  // namespace

bool Descriptors::Resolve(const Slot& slot, BindingLayers layers, Descriptor& descriptor) {
  const Found found = Find(layers, slot.name);
  const Access::Entry* entry = found.entry;
  // Clearing leaves the unused half null, which is how Send tells a buffer from an image.
  descriptor = {};
  switch (slot.type) {
    case VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER:
      if (!entry || !entry->buffer) {
        const Arena::Piece piece = State().queue.staging().Take(slot.size);
        FillBlock(slot, found, layers, piece.data());
        descriptor.buffer = piece.range();
        return true;
      }
      // Reached only with a buffer bound, which is then used directly just as for storage.
      [[fallthrough]];
    case VK_DESCRIPTOR_TYPE_STORAGE_BUFFER:
      if (!entry || !entry->buffer) return false;
      descriptor.buffer = Access::Range(entry->buffer);
      // A range cannot be empty; one byte holds no record either.
      descriptor.buffer.range = std::max<VkDeviceSize>(descriptor.buffer.range, 1);
      return true;
    case VK_DESCRIPTOR_TYPE_STORAGE_IMAGE:
      if (!entry || !entry->texture || !entry->texture.options().storage) return false;
      descriptor.image = {VK_NULL_HANDLE, Access::Of(entry->texture).first_level, VK_IMAGE_LAYOUT_GENERAL};
      return true;
    default: {
      const bool given = entry && entry->texture;
      if (!given && slot.compares) return false;
      descriptor.image = {State().SamplerFor(given ? entry->sampler : Sampler{}),
                          Access::Of(given ? entry->texture : State().White()).view, VK_IMAGE_LAYOUT_GENERAL};
      return true;
    }
  }
}

bool Descriptors::Resolve(ProgramStorage& program, BindingLayers layers) {
  const ProgramInterface& interface = program.interface;
  for (size_t i = 0; i < interface.slots.size(); ++i) {
    if (Resolve(interface.slots[i], layers, wanted_[i])) continue;
    // Slots before this one are already overwritten in `wanted_`, so nothing may be sent after a
    // false result.
    program.Complain("nothing fit is bound to " + interface.slots[i].label);
    return false;
  }
  if (const auto& block = interface.push_constants) {
    FillBlock(*block, Find(layers, block->name), layers, push_constants_.data());
  }
  return true;
}

void Descriptors::Send(VkCommandBuffer commands, const ProgramStorage& program, VkPipelineBindPoint point) {
  // The image layout is left out because Resolve sets the same one for every image.
  const auto same = [](const Descriptor& a, const Descriptor& b) {
    return a.buffer.buffer == b.buffer.buffer && a.buffer.offset == b.buffer.offset &&
           a.buffer.range == b.buffer.range && a.image.sampler == b.image.sampler &&
           a.image.imageView == b.image.imageView;
  };
  const ProgramInterface& interface = program.interface;
  std::array<VkWriteDescriptorSet, kMostSlots> writes;
  uint32_t count = 0;
  for (uint32_t i = 0; i < interface.slots.size(); ++i) {
    // Another program may lay out its slots differently, so a change of program sends them all
    // again.
    if (sent_for_ == &program && same(sent_[i], wanted_[i])) continue;
    sent_[i] = wanted_[i];
    // A slot's index is also its binding number. The pointers lead into `sent_`, which outlives
    // the call.
    writes[count++] = {.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET,
                       .dstBinding = i,
                       .descriptorCount = 1,
                       .descriptorType = interface.slots[i].type,
                       .pImageInfo = sent_[i].image.imageView ? &sent_[i].image : nullptr,
                       .pBufferInfo = sent_[i].buffer.buffer ? &sent_[i].buffer : nullptr};
  }
  sent_for_ = &program;
  if (count > 0) State().context.push_descriptors(commands, point, program.layout, 0, count, writes.data());
  // Push constants are not compared with the last ones, but sent each time.
  if (interface.push_constants) {
    vkCmdPushConstants(commands, program.layout, interface.stages, 0, interface.push_constants->size,
                       push_constants_.data());
  }
}

}  // namespace vornly::Gpu
