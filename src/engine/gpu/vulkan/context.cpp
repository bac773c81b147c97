/*
 * Brings up Vulkan in three steps: the instance with its optional validation and window surface,
 * then the choice of a physical device, then the logical device with one queue. Each step relies
 * on the handles the one before it stored, and a failure in any of them tears down what exists and
 * passes the exception on. Afterwards the context serves as the source of device memory, picking a
 * memory type by what the caller needs and would like.
 */
#include "engine/gpu/vulkan/context.h"

#include <dlfcn.h>
#include <malloc.h>

#include <optional>

#include "engine/core/log.h"

namespace vornly::Gpu {
namespace {

constexpr int kShaderLevel = 50;
constexpr const char* kNoDevice =
    "No graphics device with Vulkan 1.3 was found: install your card's driver, or mesa-vulkan-drivers.";

/// The software driver allocates and frees a great deal each frame. With the default trimming it spends most
/// of its time on page faults.
void TuneAllocator() {
  // Up to 1 GiB of free memory at the top of the heap is kept, blocks below 32 MiB come from the
  // heap rather than their own mappings, and each growth of the heap asks for 64 MiB extra.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TOP_PAD, 64 << 20);
}

/// The leak checker can only tell whose leak it has found while that library is still loaded.
void KeepDriversLoaded() {
#ifdef __SANITIZE_ADDRESS__
  for (const char* library : {"libvulkan_lvp.so", "libVkLayer_khronos_validation.so"}) {
    // RTLD_NOLOAD loads nothing new and just finds a library already in the process; RTLD_NODELETE
    // then pins it, so destroying the instance cannot unload it.
    dlopen(library, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

VkBool32 LogValidationMessage(VkDebugUtilsMessageSeverityFlagBitsEXT, VkDebugUtilsMessageTypeFlagsEXT,
                              const VkDebugUtilsMessengerCallbackDataEXT* data, void*) {
  Log::Write(Log::Level::Error, data->pMessage);
  // False lets the Vulkan call that caused the message carry on.
  return VK_FALSE;
}

// Functions of instance extensions have to be looked up by name at run time. `Function` must be
// the exact pointer type for that name, as the cast checks nothing.
template <class Function>
Function InstanceFunction(VkInstance instance, const char* name) {
  return reinterpret_cast<Function>(vkGetInstanceProcAddr(instance, name));
}

bool HasPushDescriptors(VkPhysicalDevice physical) {
  return std::ranges::any_of(
      Enumerate<VkExtensionProperties>(vkEnumerateDeviceExtensionProperties, physical, nullptr),
      [](auto& found) {
        // The string_view makes this compare the characters; without it two pointers would be
        // compared.
        return std::string_view(found.extensionName) == VK_KHR_PUSH_DESCRIPTOR_EXTENSION_NAME;
      });
}

// One family has to do graphics, compute and presenting, because the device is made with a single
// queue. The first that fits is taken, and nullopt rules the device out.
std::optional<uint32_t> FindQueueFamily(VkPhysicalDevice physical, VkSurfaceKHR surface) {
  constexpr VkQueueFlags kNeeded = VK_QUEUE_GRAPHICS_BIT | VK_QUEUE_COMPUTE_BIT;
  const auto families =
      Enumerate<VkQueueFamilyProperties>(vkGetPhysicalDeviceQueueFamilyProperties, physical);
  for (uint32_t i = 0; i < families.size(); ++i) {
    // Without a surface there is nothing to present to, so this stays true and any family passes
    // that test.
    VkBool32 presents = VK_TRUE;
    if (surface) vkGetPhysicalDeviceSurfaceSupportKHR(physical, i, surface, &presents);
    if (presents && (families[i].queueFlags & kNeeded) == kNeeded) return i;
  }
  return std::nullopt;
}

// Every rank is above zero, so ChooseDevice can start from zero and still accept a software device
// when it is the only one.
int Rank(VkPhysicalDeviceType type) {
  switch (type) {
    case VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU: return 4;
    case VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU: return 3;
    case VK_PHYSICAL_DEVICE_TYPE_CPU: return 1;
    default: return 2;
  }
}

}  // namespace

void Check(VkResult result, const char* doing) {
  // Vulkan's errors are negative. Positive codes, such as VK_INCOMPLETE or VK_SUBOPTIMAL_KHR, are
  // partial successes and pass.
  if (result >= VK_SUCCESS) return;
  throw std::runtime_error(fmt::format("The graphics device failed to {} (code {})", doing, int{result}));
}

Context::Context(const DeviceOptions& options) {
  TuneAllocator();
  // A destructor does not run for an object whose constructor threw, so the handles made so far
  // must be released here.
  try {
    CreateInstance(options);
    ChooseDevice();
    CreateDevice();
  } catch (...) {
    Destroy();
    throw;
  }
  info.graphics_interface = "Vulkan";
  // Zero or less asks for the highest level; a larger request is capped, so 60 gives 50 while 30
  // stays 30.
  info.shader_level = options.shader_level > 0 ? std::min(options.shader_level, kShaderLevel) : kShaderLevel;
}

Context::~Context() { Destroy(); }

// Works on a half-built context too: handles not yet made are null and skipped. Children go before
// their parent, so the instance, from which all the others come, is destroyed last.
void Context::Destroy() {
  if (!instance) return;
  KeepDriversLoaded();
  if (device) vkDestroyDevice(device, nullptr);
  if (surface) vkDestroySurfaceKHR(instance, surface, nullptr);
  if (messenger_) {
    InstanceFunction<PFN_vkDestroyDebugUtilsMessengerEXT>(instance, "vkDestroyDebugUtilsMessengerEXT")(
        instance, messenger_, nullptr);
  }
  vkDestroyInstance(instance, nullptr);
}

void Context::CreateInstance(const DeviceOptions& options) {
  std::vector<const char*> extensions = options.surface.instance_extensions;
  const VkApplicationInfo application{.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO,
                                      .pApplicationName = "Vornly",
                                      .apiVersion = VK_API_VERSION_1_3};
  VkInstanceCreateInfo create{.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO,
                              .pApplicationInfo = &application};

  const char* layer = "VK_LAYER_KHRONOS_validation";
  const auto synchronisation = VK_VALIDATION_FEATURE_ENABLE_SYNCHRONIZATION_VALIDATION_EXT;
  const VkValidationFeaturesEXT features{.sType = VK_STRUCTURE_TYPE_VALIDATION_FEATURES_EXT,
                                         .enabledValidationFeatureCount = 1,
                                         .pEnabledValidationFeatures = &synchronisation};
  if (options.validate) {
    create.pNext = &features;
    create.enabledLayerCount = 1;
    create.ppEnabledLayerNames = &layer;
    extensions.insert(extensions.end(),
                      {VK_EXT_DEBUG_UTILS_EXTENSION_NAME, VK_EXT_VALIDATION_FEATURES_EXTENSION_NAME});
  }
  // The list is read only after the validation extensions were added, since growing the vector may
  // move its data.
  create.enabledExtensionCount = extensions.size();
  create.ppEnabledExtensionNames = extensions.data();

  // The handle goes to a local first, so after a failure `instance` is still null and Destroy has
  // nothing to do.
  VkInstance made = VK_NULL_HANDLE;
  const VkResult result = vkCreateInstance(&create, nullptr, &made);
  if (result == VK_ERROR_LAYER_NOT_PRESENT) {
    throw StartupError("--validate needs Vulkan's validation layer: install vulkan-validationlayers.");
  }
  if (result != VK_SUCCESS) throw StartupError(kNoDevice);
  instance = made;

  if (options.validate) {
    // Warnings and errors both reach LogValidationMessage, which logs either as an error.
    const VkDebugUtilsMessengerCreateInfoEXT messages{
        .sType = VK_STRUCTURE_TYPE_DEBUG_UTILS_MESSENGER_CREATE_INFO_EXT,
        .messageSeverity =
            VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT,
        .messageType = VK_DEBUG_UTILS_MESSAGE_TYPE_VALIDATION_BIT_EXT,
        .pfnUserCallback = LogValidationMessage};
    InstanceFunction<PFN_vkCreateDebugUtilsMessengerEXT>(instance, "vkCreateDebugUtilsMessengerEXT")(
        instance, &messages, nullptr, &messenger_);
  }
  // The surface must exist before a device is chosen, because the search for a queue family tests
  // whether it can present to it.
  if (options.surface.create) {
    surface = static_cast<VkSurfaceKHR>(options.surface.create(instance));
    if (!surface) throw StartupError("Vulkan cannot draw to this display: check your graphics driver.");
  }
}

// Keeps the best-ranked device among those with Vulkan 1.3, push descriptors and a fitting queue
// family.
void Context::ChooseDevice() {
  int best = 0;
  for (VkPhysicalDevice candidate : Enumerate<VkPhysicalDevice>(vkEnumeratePhysicalDevices, instance)) {
    VkPhysicalDeviceProperties properties;
    vkGetPhysicalDeviceProperties(candidate, &properties);
    const auto family = FindQueueFamily(candidate, surface);
    if (properties.apiVersion < VK_API_VERSION_1_3 || !family || !HasPushDescriptors(candidate)) continue;
    // On a tie the device listed first stays. With an integrated card followed by two discrete
    // ones, the ranks 3, 4, 4 settle on the second device.
    if (Rank(properties.deviceType) <= best) continue;
    best = Rank(properties.deviceType);
    physical = candidate;
    queue_family = *family;
    limits = properties.limits;
    info.name = properties.deviceName;
    info.software = properties.deviceType == VK_PHYSICAL_DEVICE_TYPE_CPU;
  }
  if (!physical) throw StartupError(kNoDevice);
  vkGetPhysicalDeviceMemoryProperties(physical, &memory_);
}

void Context::CreateDevice() {
  const float priority = 1;
  const VkDeviceQueueCreateInfo queues{.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO,
                                       .queueFamilyIndex = queue_family,
                                       .queueCount = 1,
                                       .pQueuePriorities = &priority};
  // The feature structures form a chain through pNext, from the device's create info to the 1.2
  // features and on to these.
  VkPhysicalDeviceVulkan13Features newest{.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_3_FEATURES,
                                          .dynamicRendering = VK_TRUE,
                                          .maintenance4 = VK_TRUE};
  const VkPhysicalDeviceVulkan12Features newer{.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_2_FEATURES,
                                               .pNext = &newest,
                                               .scalarBlockLayout = VK_TRUE};
  // Keeps shader accesses beyond the end of a bound buffer from reaching memory outside it.
  const VkPhysicalDeviceFeatures features{.robustBufferAccess = VK_TRUE};
  // The swapchain extension stands last so that a count of 1 leaves it out when there is no
  // surface.
  const char* extensions[] = {VK_KHR_PUSH_DESCRIPTOR_EXTENSION_NAME, VK_KHR_SWAPCHAIN_EXTENSION_NAME};
  const VkDeviceCreateInfo create{.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO,
                                  .pNext = &newer,
                                  .queueCreateInfoCount = 1,
                                  .pQueueCreateInfos = &queues,
                                  .enabledExtensionCount = surface ? 2u : 1u,
                                  .ppEnabledExtensionNames = extensions,
                                  .pEnabledFeatures = &features};
  if (vkCreateDevice(physical, &create, nullptr, &device) != VK_SUCCESS) throw StartupError(kNoDevice);
  vkGetDeviceQueue(device, queue_family, 0, &queue);
  push_descriptors = reinterpret_cast<PFN_vkCmdPushDescriptorSetKHR>(
      vkGetDeviceProcAddr(device, "vkCmdPushDescriptorSetKHR"));
}

// Host memory must be visible and coherent, so writes need no flushing, and is preferably cached.
// Other memory is preferably local to the device, but any type the resource allows will do. The
// caller owns the handle it gets.
Context::Memory Context::Allocate(const VkMemoryRequirements& requirements, bool for_host) const {
  constexpr VkMemoryPropertyFlags kHost =
      VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
  const VkMemoryPropertyFlags needed = for_host ? kHost : VkMemoryPropertyFlags{0};
  const VkMemoryPropertyFlags liked =
      for_host ? VK_MEMORY_PROPERTY_HOST_CACHED_BIT : VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT;
  // The first round insists on the liked property too, and the second settles for what is needed.
  for (const VkMemoryPropertyFlags wanted : {needed | liked, needed}) {
    for (uint32_t type = 0; type < memory_.memoryTypeCount; ++type) {
      const VkMemoryPropertyFlags flags = memory_.memoryTypes[type].propertyFlags;
      // Bit n of memoryTypeBits allows type n, so a mask of 6 allows types 1 and 2.
      if (!(requirements.memoryTypeBits >> type & 1) || (flags & wanted) != wanted) continue;
      const VkMemoryAllocateInfo allocate{.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO,
                                          .allocationSize = requirements.size,
                                          .memoryTypeIndex = type};
      // Reported whatever was asked for, as memory for the device may turn out to be visible to
      // the host as well.
      Memory memory{.host_visible = (flags & kHost) == kHost};
      // A full heap is not yet a failure: the search goes on to the next fitting type and throws
      // only when none is left.
      if (vkAllocateMemory(device, &allocate, nullptr, &memory.handle) == VK_SUCCESS) return memory;
    }
  }
  throw std::runtime_error(fmt::format("The graphics device has no room for {} bytes", requirements.size));
}

}  // namespace vornly::Gpu
