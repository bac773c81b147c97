/*
 * Shared scenery and a contact recorder for the physics and navigation tests. The helpers build on
 * each other: At makes an object, AddBlock gives it a box, and AddFloor is a large block. Each
 * returns a reference so that calls can be chained.
 */
#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace vornly::testing {

inline Object& At(Vec3 position, std::string name = "Thing") {
  return Object::Create(std::move(name)).SetPosition(position);
}

inline BoxCollider& AddBlock(Vec3 center, Vec3 size, std::string name = "Block") {
  return At(center, std::move(name)).Add<BoxCollider>().SetSize(size);
}

/// Its top is at height 0.
inline BoxCollider& AddFloor(float side = 400) { return AddBlock({0, -1, 0}, {side, 2, side}, "Floor"); }

/// A level square of small triangles around the origin.
inline Asset<MeshData> GridMesh(int cells) {
  MeshData mesh;
  const uint32_t row = cells + 1;
  for (uint32_t i = 0; i < row * row; ++i) {
    mesh.positions.push_back(Vec3(i % row, 0, i / row) - Vec3(cells, 0, cells) / 2.f);
    // Each vertex with a neighbour to its left and in the row before closes one cell with two
    // triangles. For one cell, vertex 3 adds 0, 2, 3 and 0, 3, 1, clockwise from above so that
    // they face up. The test also keeps the unsigned indices from wrapping.
    if (i % row > 0 && i >= row)
      mesh.indices.insert(mesh.indices.end(), {i - row - 1, i - 1, i, i - row - 1, i, i - row});
  }
  return std::make_shared<const MeshData>(std::move(mesh));
}

/// Writes down what its object touches.
struct Witness : Component, ContactListener {
  void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.object().name); }
  // Stays are counted and not listed, so that `events` can be compared whole.
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.object().name); }
  void OnCollisionEnter(const Hit& hit) override {
    events.push_back("bump " + hit.object().name);
    normal = hit.normal;
  }
  void OnCollisionExit(const Hit& hit) override { events.push_back("part " + hit.object().name); }
  void OnControllerHit(const Hit& hit) override { events.push_back("hit " + hit.object().name); }

  std::vector<std::string> events;
  int stays = 0;
  Vec3 normal = kZero;
};

}  // namespace vornly::testing
