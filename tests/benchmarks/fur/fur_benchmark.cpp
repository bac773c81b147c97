#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "fur/ball_mesh.h"
#include "fur/fur_renderer.h"
#include "support/temp_folder.h"

namespace vornly {
namespace {

fur::FurContainer Coat(const MeshData& ball, int strands) {
  fur::FurContainer coat;
  fur::HairStrandLayer& layer = coat.layerStrandsList.emplace_back();
  layer.cardMeshProperties.cardSubdivisionsY = 3;
  const int triangles = ball.triangle_count();
  for (int i = 0; i < strands; ++i) {
    const int t = (i * 7919) % triangles;
    layer.layerHairStrands.push_back(
        {.scale = {1, 0.4f, 0.3f},
         .triangles = {static_cast<float>(ball.indices[3 * t]), static_cast<float>(ball.indices[3 * t + 1]),
                       static_cast<float>(ball.indices[3 * t + 2])},
         .barycentricCoordinates = {0.3f, 0.3f, 0.4f}});
  }
  return coat;
}

/// Inside the ball, as many spheres and capsules as a pet's coat stays out of.
void AddColliders(Object& body, fur::FurRenderer& fur) {
  for (int i = 0; i < 12; ++i) {
    const Vec3 toward = Normalized(Vec3{std::sin(i * 2.4f), std::cos(i * 1.7f), std::sin(i * 0.9f + 1)});
    Object& holder = body.AddChild(fmt::format("Collider{}", i), toward * 0.25f);
    if (i < 5) {
      fur.sphereColliders.emplace_back(holder.Add<SphereCollider>(
          [](SphereCollider& sphere) { sphere.SetRadius(0.3f).SetEnabled(false); }));
    } else {
      holder.SetLocalRotation(FromToRotation(kUp, toward));
      fur.capsuleColliders.emplace_back(holder.Add<CapsuleCollider>(
          [](CapsuleCollider& capsule) { capsule.SetRadius(0.2f).SetHeight(0.7f).SetEnabled(false); }));
    }
  }
}

/// Building and moving a coat on the device each frame, without colliders (the second number 0), with the
/// body's distance field (1), and with the spheres and capsules the pets carry (2, as the pet does), seen
/// from the third number's distance (its step of detail): the time is the whole frame's compute, "cpu_ms"
/// what the processor spends issuing it, which should not grow with the strands.
void FurCompute(benchmark::State& state) {
  testing::TempFolder data;
  Engine engine({.data_folder = data.path()});
  Object::Create("Camera")
      .SetPosition({0, 0, static_cast<float>(state.range(2))})
      .LookAt(kZero)
      .Add<Camera>();
  Object& body = Object::Create("Body");
  const MeshData ball = testing::BallMesh(0.6f);
  Ref<Object> bone(body.AddChild("Bone"));
  body.Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& skin) {
    skin.SetMesh(Mesh::Create(ball));
    skin.bones = {{bone}};
  });
  auto& fur = body.Add<fur::FurRenderer>([&](fur::FurRenderer& fur) {
    fur.furContainer =
        std::make_shared<const fur::FurContainer>(Coat(ball, static_cast<int>(state.range(0))));
    fur.furRendererSettings.verletSimulationSettings =
        fur::VerletSimulationSettings{.collideWithSourceMesh = state.range(1) == 1};
  });
  if (state.range(1) == 2) AddColliders(body, fur);
  for (int i = 0; i < 12; ++i) {
    engine.RunFrame(1 / 45.f, false);
    fur.updateAndRenderFur();
  }
  Gpu::Finish();

  double cpu = 0;
  float turn = 0;
  for (auto _ : state) {
    bone->SetRotation(Euler(0, turn += 3, 0));  // so the skin is posed afresh
    const auto start = std::chrono::steady_clock::now();
    fur.updateAndRenderFur();
    cpu += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Gpu::EndFrame();
    Gpu::Finish();
    Gpu::BeginFrame();
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
  state.counters["strands"] = static_cast<double>(state.range(0));
}
BENCHMARK(FurCompute)
    ->ArgsProduct({{3000, 6000, 12000, 24000, 48000}, {0, 1, 2}, {3}})
    ->ArgsProduct({{24000}, {0}, {15, 25}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace vornly
