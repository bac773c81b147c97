#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace vornly {

/// Emits small pictures that face the camera, on scaled time: soft dots unless given a material, which should
/// be unlit and blended. Chance comes from a stream of its own.
class ParticleSystem : public Renderer {
 public:
  /// Each particle draws a value between the two.
  struct Range {
    Range(float value) : Range(value, value) {}
    Range(float least, float most) : min(least), max(most) {}
    float min, max;
  };

  struct Burst {
    float time = 0;  // into each cycle
    int count = 0;
  };

  enum class Shape {
    Cone,    // from a disc of `radius`, up the object's y, spreading by `cone_angle`
    Sphere,  // from within `radius`, outward
    Ring,    // from a level circle of `radius`, outward
    Box,     // from within `box`, up the object's y
  };

  enum class Facing {
    Camera,
    Motion,  // a streak, longer by `stretch` seconds of its travel
    Up,      // lying flat, like a ripple
  };

  struct Particle {
    Vec3 position, velocity;
    Color color;
    float size, angle, spin, phase;
    float age, lifetime;
  };

  bool play_on_enable = true;
  bool loops = true;
  float duration = 1;  // of one cycle
  bool prewarm = false;
  bool destroy_when_done = false;  // the object, once it has played and the last particle is gone
  float rate = 10;                 // particles a second
  std::vector<Burst> bursts;
  int max_particles = 1000;

  Shape shape = Shape::Cone;
  float radius = 0;
  float cone_angle = 25;
  Vec3 box = kOne;
  bool world_space = true;  // else particles move, turn and scale with the object

  Range lifetime = 1, speed = 1, size = 0.2f, angle = 0, spin = 0;
  std::vector<Color> colors;  // each particle picks one; white when empty
  Vec3 drift = kZero;         // added to every velocity, like wind
  float gravity = 0;          // as a multiple of the world's
  float drag = 0;             // the rate at which speed is lost, each second
  float flutter = 0;          // how fast particles wander from side to side
  Curve size_over_life;       // over 0 to 1; these two change nothing without keys
  Gradient color_over_life;

  Facing facing = Facing::Camera;
  float stretch = 0.03f;
  /// Nearer to the eye than this, particles fade away, so that rain does not streak across the lens.
  float near_fade = 0;

  ParticleSystem();

  /// Starts a cycle, unless it is emitting already.
  void Play();
  /// Those in the air live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  /// At once, playing or not; around a place in the world when one is given.
  void Emit(int count, std::optional<Vec3> place = std::nullopt);

  /// Emitting, or with particles still in the air.
  bool playing() const { return emitting_ || !particles_.empty(); }
  std::span<const Particle> particles() const { return particles_; }
  Bounds bounds() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void Submit(DrawList& list) override;

  void Advance(float seconds);
  void RunCycle(float seconds);
  /// A start and a direction, in the object's space.
  Ray DrawFromShape();
  float Draw(Range range) { return random_.Range(range.min, range.max); }

  std::vector<Particle> particles_;
  Random random_ = Random::Fresh();
  float clock_ = 0;
  float owed_ = 0;  // the fraction of a particle that the rate has earned
  bool emitting_ = false;
  bool has_played_ = false;
  bool needs_prewarm_ = false;
};

}  // namespace vornly
