#include "engine/host/window.h"

#include <SDL.h>
#include <SDL_vulkan.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/host/application.h"
#include "engine/host/hush.h"
#include "engine/host/screen.h"
#include "engine/host/window_input.h"

namespace vornly {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
constexpr int kDefaultFrameRate = 60;
constexpr int kSmallestSide = 160;

/// SDL falls back on drivers that show nothing.
bool HasDisplay() {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "dummy";
  return driver != "dummy" && driver != "offscreen";
}

/// Shrinks a size, keeping its shape, until the window and its title bar fit on the desktop.
IVec2 FitToDesktop(IVec2 size, int display) {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(display, &room) != 0) return size;
  const Vec2 fit = Vec2(room.w, room.h * 0.95f) / Vec2(size);
  return Vec2(size) * std::min({1.f, fit.x, fit.y});
}

}  // namespace

Window::Window(IVec2 size) {
  // A finger must arrive once, and a click too.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (Hushed([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0 || !HasDisplay()) {
    throw StartupError("There is no display to open a window on: start from a desktop, or use vornly-drive.");
  }
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_StopTextInput();

  size = FitToDesktop(size, 0);
  window_ = SDL_CreateWindow(std::string(Application::kTitle).c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_VULKAN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    throw StartupError(
        fmt::format("Cannot open a Vulkan window ({}): install your card's driver, or mesa-vulkan-drivers.",
                    SDL_GetError()));
  }
  SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
}

Window::~Window() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

Gpu::WindowSurface Window::surface() const {
  unsigned count = 0;
  SDL_Vulkan_GetInstanceExtensions(window_, &count, nullptr);
  std::vector<const char*> extensions(count);
  SDL_Vulkan_GetInstanceExtensions(window_, &count, extensions.data());
  return {extensions, [window = window_](void* instance) -> void* {
            VkSurfaceKHR made = nullptr;
            return SDL_Vulkan_CreateSurface(window, static_cast<VkInstance>(instance), &made) ? made
                                                                                              : nullptr;
          }};
}

IVec2 Window::PixelSize() const {
  IVec2 size{};
  SDL_Vulkan_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Application::Quit();  // also for SIGTERM and SIGINT
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
    FeedWindowInput(event, *window_);
  }
  const bool minimised = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
  if (minimised != Application::InBackground()) Application::SetInBackground(minimised);
}

void Window::FollowScreen() {
  if (orientation_ != Screen::CurrentOrientation()) {
    orientation_ = Screen::CurrentOrientation();
    IVec2 size{};
    SDL_GetWindowSize(window_, &size.y, &size.x);
    size = FitToDesktop(size, std::max(SDL_GetWindowDisplayIndex(window_), 0));
    SDL_SetWindowSize(window_, size.x, size.y);
  }
  // The desktop may refuse the new size, so the screen takes whatever the window really has.
  Screen::Resize(PixelSize());

  Screen::StaysAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  SDL_SetRelativeMouseMode(Screen::IsPointerLocked() ? SDL_TRUE : SDL_FALSE);
}

void Window::Run(Engine& engine) {
  Clock::time_point previous = Clock::now(), due = previous;
  for (PollEvents(); !Application::WantsToQuit(); PollEvents()) {
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDefaultFrameRate;
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(previous, now);
    if (!Application::InBackground()) {
      FollowScreen();
      engine.RunFrame(elapsed.count(), true);
    }
    // Presenting does not hold frames back on every display. Time lost to a slow frame is not made up.
    due = std::max(due + std::chrono::nanoseconds(std::nano::den / rate), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace vornly
