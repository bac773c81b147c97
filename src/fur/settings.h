#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace vornly::fur {

struct WindProperties {
  float gustFrequency = 0.2f;  // 0 to 1; higher is more fluttery
  float windStrength = 0.002f;
  float windDirectionDegree = 90;  // about the vertical axis, from +z toward +x
  Asset<Texture> windTex;          // none: "Fur/WindTexProceduralFur"

  /// (sin, 0, cos) of the direction.
  Vec3 Direction() const;
  const Asset<Texture>& getWindTexture();
};

struct VerletSimulationSettings {
  bool enableMovement = true;
  int constraintIterations = 18;  // 4 to 32; more is stiffer and slower
  Vec3 gravity{0, -0.3f, 0};
  float drag = 0.5f;         // low is bouncy, high is as under water
  float stiffnessRoot = 30;  // 0 to 100
  float stiffnessTip = 5;    // 0 to 100
  bool collideWithSourceMesh = true;
  float colliderSkinWidth = 0.01f;
  int sdfColliderResolution = 15;
  float gridAllocationMultiplier = 1;
  float extraPaddingInCells = 0.9f;
  bool useForwardCollision = true;
  bool isFirstNodeFixed = false;
  bool isUnsupportedSDFPlatform = false;

  bool isVerletColliderEnabled() const {
    return collideWithSourceMesh && enableMovement && !isUnsupportedSDFPlatform;
  }
  bool isSDFCollisionEnabled() const { return enableMovement && !isUnsupportedSDFPlatform; }
};

struct FurRendererSettings {
  float sourceMeshNormalToStrandNormalPercent = 0;  // 0 to 1
  bool isAlphaSortingEnabled = false;
  bool isFrustumCullingEnabled = false;
  bool isOcclusionCullingEnabled = false;
  bool enableLod = true;
  bool enableLodInEditMode = false;
  WindProperties windProperties;
  // Holds the defaults from the start, so a renderer can be tuned before it is enabled; emptied, the defaults
  // come back when it is.
  std::optional<VerletSimulationSettings> verletSimulationSettings = VerletSimulationSettings{};
  bool runPhysicsInFixedUpdate = false;
  bool perLayerMotionSettings = false;
  bool perLayerNormals = false;

  bool IsCreateMeshPass = false;  // only while the coat is exported to a mesh

  bool IsFrustumCullingEnabled() const { return !IsCreateMeshPass && isFrustumCullingEnabled; }
  bool IsLodEnabled() const { return !IsCreateMeshPass && enableLod; }
  /// The strands' physics step: the engine's fixed one with `runPhysicsInFixedUpdate`, else this frame's.
  float physicsDeltaTime() const;
};

}  // namespace vornly::fur
