#pragma once

#include "engine/resources/mesh_data.h"
#include "engine/scene/component.h"

// Flat meshes for the `MeshRenderer` of their object, which they add when there is none.

namespace vornly::QuarrowEngine {

class GrassCircle : public Component {
 public:
  float radius = 1;
  float spacing = 1;
  int precision = 10;  // segments

  void RefreshMesh();

 private:
  void OnCreate() override { RefreshMesh(); }
};

class GrassMesh : public Component {
 public:
  float width = 1;
  float height = 1;
  float spacing = 1;

  void RefreshMesh();

 private:
  void OnCreate() override { RefreshMesh(); }
};

}  // namespace vornly::QuarrowEngine
