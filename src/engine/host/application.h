#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/event.h"

/// The running app, as a phone's system sees it. Main thread only.
namespace vornly::Application {

inline constexpr std::string_view kTitle = "Vornly Fox";
inline constexpr std::string_view kIdentifier = "com.vornly.fox";
inline constexpr std::string_view kVersion = "1.0";

/// Where settings, saved games and photos go.
const std::filesystem::path& DataFolder();
/// No window and no devices. Work on other threads must then land on fixed frames, so that runs repeat.
bool IsHeadless();

/// 0 leaves it to the host.
int TargetFrameRate();
void SetTargetFrameRate(int frames_per_second);

/// A desktop asks nobody: every permission is granted on request, unless it was refused here.
bool HasPermission(std::string_view name);
void RequestPermission(std::string_view name);
void RefusePermission(std::string_view name);

bool InBackground();
/// True on leaving for the background, false on coming back.
extern Event<bool> BackgroundChanged;

/// Ends the game after this frame.
void Quit();
bool WantsToQuit();

// For the engine and the host.

/// An empty folder stands for the user's. Throws a `StartupError` when it cannot be made.
void Start(std::filesystem::path data_folder, bool headless);
void SetInBackground(bool in_background);

}  // namespace vornly::Application
