/*
 * Takes a photo in one step and leaves its fate to a later one. CaptureRenderTexture stops game
 * time and keeps the path, the bitmap and the encoded bytes in the temp fields; saving, sharing
 * and closing each start time again and work from those fields. Saving and closing hide the panel,
 * while sharing leaves it open, so the same photo can still be saved afterwards.
 */
#include "app/panels/screen_shot_control.h"

#include <ctime>
#include <fstream>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/application.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "services/store/store.h"

namespace vornly::app {
namespace {

constexpr IVec2 kFallbackSize{240, 400};

/// It exists or can be made, and a file can be made and removed in it.
bool Writable(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    Log::Info("creating directory: {}", folder.string());
    std::filesystem::create_directories(folder, error);
    if (error) return false;
  }
  // A random name makes it unlikely that the probe overwrites, and then deletes, a file that was
  // already there.
  const auto probe =
      folder / fmt::format("probe-{:08x}", static_cast<uint32_t>(Random::Fresh().Range(0, 1 << 30)));
  // The temporary stream closes at the end of this condition, so the file is no longer open when
  // it is removed.
  if (!std::ofstream(probe).good()) return false;
  return std::filesystem::remove(probe, error);
}

/// Phones keep photos in their app folders; a desktop has only the data folder.
std::vector<std::filesystem::path> Candidates() { return {Application::DataFolder()}; }

}  // namespace

// The search runs on the first call and its result is kept for the whole run, even if it is empty
// or the folder's permissions change later.
const std::filesystem::path& ScreenShotPath::Folder() {
  static const std::filesystem::path folder = [] {
    for (const auto& candidate : Candidates()) {
      if (Writable(candidate)) return candidate;
      Log::Warning("persistent data path not writable: {}", candidate.string());
    }
    return std::filesystem::path();
  }();
  return folder;
}

// Joins the enabled parts with underscores. With the date off, a custom name "pet", a camera
// "Main" of 1080 by 1920 pixels and multipliers of 1 give "pet_Main_1080x1920.png".
std::string ScreenShotControl::FileName(const Camera* camera, const std::tm& now) const {
  std::string name = customName.empty() ? Application::DataFolder().filename().string() : customName;
  if (includeCamName) name += "_" + (camera ? camera->object().name : std::string("CameraName"));
  if (includeDate) {
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d-%H-%M-%S", &now);
    name += std::string("_") + date;
  }
  if (includeResolution) {
    // Stands in for the size when there is no camera.
    std::string resolution = "-x-";
    if (camera) {
      const IVec2 pixels = camera->pixel_size();
      // The render multiplier may be fractional and the product is cut, not rounded: 101 pixels at
      // 1.5 give 151.
      resolution =
          captureMethod == CaptureMethod::RenderTexture
              ? fmt::format("{}x{}", static_cast<int>(pixels.x * renderSizeMultiplier),
                            static_cast<int>(pixels.y * renderSizeMultiplier))
              : fmt::format("{}x{}", pixels.x * captureSizeMultiplier, pixels.y * captureSizeMultiplier);
    }
    name += "_" + resolution;
  }
  return name + (fileType == FileType::PNG ? ".png" : ".jpg");
}

void ScreenShotControl::CaptureRenderTexture() {
  Camera* camera = CurrentCamera ? CurrentCamera.get() : Camera::Main();
  if (!camera) return;
  IsTakeShot = true;
  // Comes after the camera test, so that a scene without a camera is not left frozen with no panel
  // to close.
  Time::SetScale(0);
  const std::time_t clock = std::time(nullptr);
  std::tm now{};
  localtime_r(&clock, &now);
  tempPath = ScreenShotPath::Folder() / FileName(camera, now);

  IVec2 size = Vec2(camera->pixel_size()) * renderSizeMultiplier;
  // A multiplier of zero or below, or one so small that a side is cut to 0, would leave nothing to
  // draw into.
  if (size.x <= 0 || size.y <= 0) size = kFallbackSize;
  tempTexture = camera->Capture(size);
  // Makes the photo fully opaque, whatever alpha the scene's drawing left behind.
  for (auto& pixel : tempTexture.pixels) pixel.a = 255;
  // Encoded now, so saving only has to write the bytes.
  tempBytes = fileType == FileType::PNG ? tempTexture.EncodePng() : tempTexture.EncodeJpeg();
  if (TextureShot) {
    TextureShot->sprite = Sprite::Whole(Texture::Create(tempTexture, false));
    TextureShot->SetEnabled(true);
  }
  if (ScreenShotPanel) ScreenShotPanel->SetActive(true);
  IsTakeShot = false;
}

void ScreenShotControl::SaveScreenShot() {
  Time::SetScale(1);
  std::error_code error;
  // With no writable folder the path is a bare file name, which would land in the working
  // directory, so an empty parent is refused. Empty bytes mean that no photo is waiting.
  if (tempPath.parent_path().empty() || tempBytes.empty()) {
    Log::Error("There is nowhere to save the photo.");
  } else if (const auto saved = WriteNewFile(tempPath, tempBytes, error)) {
    // Photos of one second share a name, so each after the first takes a number.
    Log::Info("Saved the photo {}", saved->string());
    ShowNotice("Photo saved in\n" + saved->parent_path().string());
  } else {
    Log::Error("Cannot save the photo {}: {}", tempPath.string(), error.message());
  }
  if (ScreenShotPanel) ScreenShotPanel->SetActive(false);
}

void ScreenShotControl::ShareTexture() {
  Time::SetScale(1);
  const std::string text =
      fmt::format("I find a cool Talking Game, the link is {} . Wish play with you.Come join me! ",
                  StoreLink(Application::kIdentifier));
  // The image is passed by address, from a member that outlives this call.
  Share(
      {.chooser_title = "Share via...", .subject = "Share to Friends", .text = text, .image = &tempTexture});
}

void ScreenShotControl::CloseScreenShot() {
  Time::SetScale(1);
  // Drops the encoded photo, so a later save finds nothing to write.
  tempBytes.clear();
  if (ScreenShotPanel) ScreenShotPanel->SetActive(false);
}

}  // namespace vornly::app
