#include "engine/host/window.h"

#include <SDL.h>
#include <SDL_vulkan.h>

#include <chrono>
#include <optional>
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

/// The part of a display that windows may take, or none when the desktop does not say.
std::optional<SDL_Rect> UsableRoom(int display) {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(display, &room) != 0) return std::nullopt;
  return room;
}

/// Shrinks a size, keeping its shape, until it fits in the room with a margin for the window's frame.
IVec2 FitToDesktop(IVec2 size, int display) {
  const std::optional<SDL_Rect> room = UsableRoom(display);
  if (!room) return size;
  const Vec2 fit = Vec2(room->w, room->h) * 0.95f / Vec2(size);
  return glm::round(Vec2(size) * std::min({1.f, fit.x, fit.y}));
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

  wanted_ = size;
  fitted_ = size = FitToDesktop(size, 0);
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
    Turn();
  }
  // The desktop may refuse the new size, so the screen takes whatever the window really has.
  Screen::Resize(PixelSize());

  Screen::StaysAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  SDL_SetRelativeMouseMode(Screen::IsPointerLocked() ? SDL_TRUE : SDL_FALSE);
}

void Window::Turn() {
  IVec2 size{}, place{};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  SDL_GetWindowPosition(window_, &place.x, &place.y);
  // A size the player chose is turned as it is; one that was only shrunk to fit the desktop grows back.
  const IVec2 wanted = size == fitted_ ? wanted_ : size;
  wanted_ = {wanted.y, wanted.x};
  const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
  fitted_ = FitToDesktop(wanted_, display);

  // Turned about its middle, then moved back inside the room, frame and all.
  IVec2 corner = place + size / 2 - fitted_ / 2;
  if (const std::optional<SDL_Rect> room = UsableRoom(display)) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    const IVec2 low{room->x + left, room->y + top};
    const IVec2 high = IVec2{room->x + room->w - right, room->y + room->h - bottom} - fitted_;
    corner = glm::max(low, glm::min(corner, high));
  }
  SDL_SetWindowSize(window_, fitted_.x, fitted_.y);
  SDL_SetWindowPosition(window_, corner.x, corner.y);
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
