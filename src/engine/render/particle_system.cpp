/*
 * Simulates particles on the CPU and turns them into quads for each view. A frame moves the living
 * particles, drops the expired ones, then runs the emission clock, which turns bursts and the rate
 * into calls to `Emit`. `Submit` builds its quads anew, since their axes can depend on where the
 * view stands and looks. Particles are stored in world or object space according to `world_space`,
 * so spawning, bounds and drawing must agree on it.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/render/frame/shared_assets.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

constexpr Vec3 kFall{0, -9.81f, 0};
constexpr int kPrewarmSteps = 30;

/// Half the width and half the height of a particle's picture, for a size of 1.
std::pair<Vec3, Vec3> Turned(Vec3 right, Vec3 up, float angle) {
  // At 90 degrees c is 0 and s is 0.5, so right becomes up / 2 and up becomes -right / 2.
  const float c = std::cos(Radians(angle)) / 2, s = std::sin(Radians(angle)) / 2;
  return {right * c + up * s, up * c - right * s};
}

}  // namespace

ParticleSystem::ParticleSystem() : Renderer(Extent::Changing) {
  material = SharedAssets::Get().soft_dot;
  casts_shadows = receives_shadows = false;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (play_on_enable) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  if (std::exchange(emitting_, true)) return;
  has_played_ = true;
  needs_prewarm_ = true;  // left to the next frame, when the object is in place
  clock_ = owed_ = 0;
}

void ParticleSystem::OnFrame() {
  if (std::exchange(needs_prewarm_, false) && prewarm) {
    // The steps add up to the longest lifetime: for 3 seconds, 30 steps of 0.1. Particles start at
    // age 0 at the end of their step, so a single long step would leave them all newborn.
    for (int i = 0; i < kPrewarmSteps; ++i) Advance(lifetime.max / kPrewarmSteps);
  }
  if (Time::Delta() > 0) Advance(Time::Delta());
  if (destroy_when_done && has_played_ && !playing()) object().Destroy();
}

void ParticleSystem::Advance(float seconds) {
  // Decay by an exponential does not depend on the frame rate: two half steps multiply to the same
  // factor as a whole one.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity = particle.velocity * kept + kFall * (gravity * seconds);
    // Drift joins here rather than in the velocity, so drag does not wear it down.
    particle.position += (particle.velocity + drift) * seconds;
    if (flutter == 0) continue;
    const float phase = particle.age * 2.5f + particle.phase;
    particle.position += Vec3(std::sin(phase), 0, std::cos(phase * 0.7f)) * (flutter * seconds);
  }
  // Goes before emission, so that the places it frees count toward `max_particles` and new
  // particles are not aged in the step that makes them.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting_) RunCycle(seconds);
}

// Splits the time where cycles end. With a duration of 1, the clock at 0.9 and 0.3 seconds to
// spend, it takes a step of 0.1, starts over, and takes 0.2 more if it loops.
void ParticleSystem::RunCycle(float seconds) {
  const float cycle = std::max(duration, 0.01f);
  while (emitting_ && seconds > 0) {
    const bool ends = seconds >= cycle - clock_;
    const float step = ends ? cycle - clock_ : seconds;
    for (const Burst& burst : bursts) {
      // The end is left out, so a burst on the border of two steps in a cycle fires once, in the
      // later one.
      if (burst.time >= clock_ && burst.time < clock_ + step) Emit(burst.count);
    }
    // At 10 a second, steps of 0.016 earn 0.16 each: the seventh reaches 1.12, emits one and keeps
    // 0.12.
    owed_ += rate * step;
    const int due = FloorToInt(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    seconds -= step;
    clock_ = ends ? 0 : clock_ + step;
    if (ends) emitting_ = loops;
  }
}

Ray ParticleSystem::DrawFromShape() {
  const float turn = random_.Range(0.f, 2 * kPi);
  const Vec3 outward{std::cos(turn), 0, std::sin(turn)};
  switch (shape) {
    case Shape::Cone: {
      // The square root spreads starts evenly over the disc's area. The lean grows with the same
      // value, from straight up at the centre to `cone_angle` at the rim.
      const float out = std::sqrt(random_.Value()), lean = Radians(cone_angle) * out;
      return {outward * (radius * out), kUp * std::cos(lean) + outward * std::sin(lean)};
    }
    case Shape::Sphere: {
      const Vec3 point = random_.InsideUnitSphere();
      return {point * radius, Normalized(point)};
    }
    case Shape::Ring: return {outward * radius, outward};
    case Shape::Box: break;
  }
  return {box * (Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f), kUp};
}

void ParticleSystem::Emit(int count, std::optional<Vec3> place) {
  Mat4 pose = world_space ? object().local_to_world() : kIdentity;
  // Only the origin is replaced; the object's turn and scale still apply.
  if (place) pose[3] = Vec4(world_space ? *place : object().InverseTransformPoint(*place), 1);
  has_played_ = has_played_ || count > 0;
  for (int i = 0; i < count && std::ssize(particles_) < max_particles; ++i) {
    const Ray start = DrawFromShape();
    // In world space the object's scale goes into the size here; in object space the pose is the
    // identity and `Submit` applies the scale. The least lifetime keeps age / lifetime from
    // dividing by zero.
    particles_.push_back({.position = TransformPoint(pose, start.origin),
                          .velocity = TransformVector(pose, start.direction) * Draw(speed),
                          .color = colors.empty() ? kWhite : random_.Pick(colors),
                          .size = Draw(size) * Length(Vec3(pose[0])),
                          .angle = Draw(angle),
                          .spin = Draw(spin),
                          .phase = Draw({0, 20}),
                          .age = 0,
                          .lifetime = std::max(Draw(lifetime), 1e-3f)});
  }
}

Bounds ParticleSystem::bounds() const {
  Bounds bounds;
  float reach = 0;
  for (const Particle& particle : particles_) {
    bounds.Include(particle.position);
    reach = std::max(reach, particle.size);
  }
  if (bounds.empty()) return bounds;
  float growth = 1;
  for (const Curve::Key& key : size_over_life.keys) growth = std::max(growth, key.value);
  bounds = bounds.Grown(reach * growth);
  return world_space ? bounds : bounds.Transformed(object().local_to_world());
}

void ParticleSystem::Submit(DrawList& list) {
  const View& view = list.view();
  const Mat4 pose = world_space ? kIdentity : object().local_to_world();
  const float scale = Length(Vec3(pose[0]));
  Quads quads;
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float width =
        particle.size * scale * (size_over_life.keys.empty() ? 1 : size_over_life.Evaluate(life));
    const Vec3 center = TransformPoint(pose, particle.position);
    auto [right, up] = facing == Facing::Up ? Turned(kRight, kForward, particle.angle)
                                            : Turned(view.right, view.up, particle.angle);
    if (facing == Facing::Motion) {
      const Vec3 motion = TransformVector(pose, particle.velocity + drift);
      const Vec3 across = Normalized(Cross(motion, center - view.eye));
      if (across != kZero && width > 0) {
        right = across / 2.f;
        // Dividing by the width undoes the multiplication below, so the stretch does not depend on
        // it: a width of 0.02 at speed 10 and stretch 0.03 gives a length of 0.02 + 0.3.
        up = (Normalized(motion) + motion * (stretch / width)) / 2.f;
      }
    }
    right *= width;
    up *= width;
    if (!view.Sees(center, glm::abs(right) + glm::abs(up))) continue;
    Color color = particle.color * color_over_life.Evaluate(life);
    if (near_fade > 0) {
      const float nearness = Clamp01(Dot(center - view.eye, view.forward) / near_fade);
      if (nearness <= 0) continue;
      color.a *= nearness * nearness;
    }
    quads.Add(center, right, up, color);
  }
  list.AddTriangles(quads.vertices, quads.indices, kIdentity, material.get());
}

}  // namespace vornly
