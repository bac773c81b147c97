/*
 * Starts the engine's systems in order, drives them through each frame and shuts them down. A
 * frame runs pending starts, then physics steps, frame hooks, scheduled work and animation, then
 * late hooks and rendering, and last destruction, audio and upkeep. A scene change waits until all
 * of that is over, so no system sees the scene replaced halfway through a frame.
 */
#include "engine/engine.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/stopwatch.h"
#include "engine/host/application.h"
#include "engine/host/desktop.h"
#include "engine/host/screen.h"
#include "engine/host/settings.h"
#include "engine/input/feed.h"
#include "engine/physics/physics.h"
#include "engine/render/rendering.h"
#include "engine/scene/interpolation.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"

namespace vornly {

Engine::Engine(const EngineOptions& options) {
  Random::SeedAll(options.seed);
  Application::Start(options.data_folder, options.headless);
  Settings::Open(Application::DataFolder() / "settings.json");
  Screen::Resize(options.size);
  Scenes::Entering.Add(nullptr, [](const SceneDefinition&) { Physics::ResetLayers(); });
  Gpu::Start({options.validate, options.shader_level, options.surface});
  Rendering::Start();
  Ui::Start();
  Audio::Start();
  Scenes::Entering.Add(nullptr,
                       [](const SceneDefinition& scene) { Screen::SetOrientation(scene.orientation); });
}

Engine::~Engine() {
  // Objects go first, while audio, rendering and the GPU are still running; the GPU goes last,
  // after the renderer.
  Lifecycle::DestroyAll(Lifecycle::Scope::Everything);
  Audio::Stop();
  Settings::Save();
  Rendering::Shutdown();
  Gpu::Shutdown();
}

FrameCost Engine::RunFrame(float real_seconds, bool draw) {
  FrameCost cost;
  const Stopwatch frame;
  Time::BeginFrame(real_seconds);
  Gpu::BeginFrame();
  Rendering::BeginFrame(draw);
  Input::BeginFrame();
  Ui::BeginFrame();

  Lifecycle::RunStarts();
  RunPhysicsSteps();
  Lifecycle::Run(Hook::Frame);
  Scheduler::RunFrame();
  Animator::RunAll();

  // Late hooks and rendering both run between `Apply` and `Restore`, so they share the same
  // interpolated state, and it is undone before the next physics step.
  Interpolation::Apply(Time::PhysicsFraction());
  Lifecycle::Run(Hook::LateFrame);
  const Stopwatch drawing;
  Rendering::RunFrame();
  // Without drawing, the time spent in `RunFrame` counts as logic.
  if (draw) cost.drawing_ms = drawing.milliseconds();
  Interpolation::Restore();

  Scheduler::Resume(Wait::Kind::EndOfFrame);
  Lifecycle::RunDestruction();
  Audio::RunFrame(Time::UnscaledDelta());
  Desktop::RunFrame();
  Settings::RunFrame();
  cost.logic_ms = frame.milliseconds() - cost.drawing_ms;

  if (draw && !Application::IsHeadless()) Gpu::Present(Rendering::ScreenImage(), Screen::Size());
  Gpu::EndFrame();
  // Presenting is added to drawing here. If rendering took 4 ms of the first 10, logic is 6; if
  // the frame then ends at 13, drawing becomes 7.
  cost.drawing_ms = frame.milliseconds() - cost.logic_ms;

  const Stopwatch load;
  if (Scenes::RunPendingLoad()) cost.load_ms = load.milliseconds();
  return cost;
}

void Engine::RunPhysicsSteps() {
  // Runs as many steps as `Time` grants, which may be none in a frame. Hooks come before the
  // simulation and waiting tasks resume after it, all inside the same interpolation step.
  while (Time::BeginPhysicsStep()) {
    Interpolation::BeginStep();
    Lifecycle::Run(Hook::PhysicsStep);
    Physics::Step();
    Scheduler::Resume(Wait::Kind::PhysicsStep);
    Interpolation::EndStep();
    Time::EndPhysicsStep();
  }
}

}  // namespace vornly
