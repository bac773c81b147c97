/*
 * Gives developers a frame rate display, a key that reloads the scene, a ray test and three ways
 * to keep pictures. The picture takers all end in Keep, which writes a PNG under the data folder
 * and logs a failure without stopping the game.
 */
#include "runner/menu/developer_aids.h"

#include "engine/core/file.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "runner/core/prefs.h"

namespace vornly::runner {
namespace {

void Keep(const std::filesystem::path& name, const Bitmap& picture) {
  const std::filesystem::path path = Application::DataFolder() / name;
  if (const auto error = WriteFileSafely(path, picture.EncodePng())) {
    Log::Error("Cannot keep the screenshot {}: {}", path.string(), error.message());
  }
}

}  // namespace

void Fps::OnStart() { f_LastInterval = Time::UnscaledNow(); }

void Fps::OnFrame() {
  ++i_Frames;
  const double now = Time::UnscaledNow();
  if (now <= f_LastInterval + f_UpdateInterval) return;
  if (fps) {
    // Divides by the time that really passed, not the nominal interval: 31 frames in 0.52 s show
    // as 59.62.
    fps->text = fmt::format("{:.2f}", i_Frames / (now - f_LastInterval));
    fps->color = textColor;
  }
  i_Frames = 0;
  f_LastInterval = now;
}

void RestartLevel::OnFrame() {
  if (Input::WasPressed(Key::R)) Scenes::Load(Scenes::ActiveName());
}

void TestForRayDraw::OnFrame() {
  hit = Physics::RayCast({object().position(), object().right()}, 500).has_value();
}

}  // namespace vornly::runner

namespace vornly::runner {

void TakeScreenshot::OnFrame() {
  if (!Input::WasPressed(Key::F9)) return;
  // The count starts at 0 for a new component, so names left by earlier runs are stepped over.
  while (
      std::filesystem::exists(Application::DataFolder() / fmt::format("screenshot{}.png", screenshotCount)))
    ++screenshotCount;
  Keep(fmt::format("screenshot{}.png", screenshotCount), Rendering::CaptureScreen());
}

void takeScreenShot::OnFrame() {
  if (Input::WasPressed(Key::G)) TakeShot(kPhone, 3);
  // Pressing S again while the series is scheduled does not start it anew.
  if (Input::WasPressed(Key::S) && !IsScheduled("TakeShot")) {
    ScheduleRepeating("TakeShot", 2, 1, [this] { TakeShot({Screen::Width(), Screen::Height()}, 1); });
  }
}

void takeScreenShot::TakeShot(IVec2 size, int scale) {
  Camera* camera = Camera::Main();
  if (!camera) return;
  const int number = Prefs::Get("number");
  // The name carries the unscaled size: a 640 by 1136 shot at scale 3 is captured at 1920 by 3408.
  Keep(fmt::format("ScreenShot-{}X{}-{}.png", size.x, size.y, number), camera->Capture(size * scale));
  Prefs::Add("number", 1);
}

void captureScreenShots::OnStart() {
  Time::SetCaptureRate(frameRate);
  std::error_code error;
  std::filesystem::create_directories(Application::DataFolder() / folder, error);
  if (error) Log::Error("Cannot make the folder {}: {}", folder, error.message());
}

// The rate is a setting of Time, not of this component, so it has to be put back.
void captureScreenShots::OnDestroy() { Time::SetCaptureRate(0); }

void captureScreenShots::OnLateFrame() {
  // A frame that is not drawn has nothing new to keep.
  if (!Rendering::IsDrawing()) return;
  // Numbers count the frames kept, so undrawn frames leave no gap in the sequence. Four digits
  // keep names in order up to 9999.
  Keep(std::filesystem::path(folder) / fmt::format("{:04} shot.png", frame_++), Rendering::CaptureScreen());
}

}  // namespace vornly::runner
