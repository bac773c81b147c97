#pragma once

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/resources/bitmap.h"
#include "engine/ui/image.h"

namespace vornly::app {

/// The first writable folder for photos, found once.
namespace ScreenShotPath {
/// Empty when none can be written.
const std::filesystem::path& Folder();
}  // namespace ScreenShotPath

enum class FileType { PNG, JPG };
enum class CaptureMethod { CaptureScreenshot, RenderTexture, Cutout };

/// Takes a photo of the scene without the interface, shows it, and saves or shares it. The game waits while
/// the photo is on show.
class ScreenShotControl : public Component {
 public:
  float renderSizeMultiplier = 1;
  int captureSizeMultiplier = 1;
  std::string customName;
  bool includeCamName = true, includeDate = true, includeResolution = true;
  FileType fileType = FileType::PNG;
  CaptureMethod captureMethod = CaptureMethod::CaptureScreenshot;
  Ref<Camera> CurrentCamera;  // none: the main camera
  Ref<Object> ScreenShotPanel;
  Ref<Image> TextureShot;
  bool IsTakeShot = false;

  std::string tempBytes;
  std::filesystem::path tempPath;
  Bitmap tempTexture;

  void CaptureRenderTexture();
  void SaveScreenShot();
  void ShareTexture();
  void CloseScreenShot();

  /// The photo's file name, for a camera of that name and size, at that local time.
  std::string FileName(const Camera* camera, const std::tm& now) const;
};

}  // namespace vornly::app
