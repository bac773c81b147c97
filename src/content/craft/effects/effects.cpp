/*
 * Builds the crafting game's particle effects, along with the fires, lamps, smoke and sound loops
 * that other objects attach to themselves. Each particle system starts in Emitter from a Motes
 * description; Burst makes it a single shot and Weather a falling sheet, and callers then adjust
 * the system they get back. Those adjustments must come after the helper, which sets the defaults
 * they replace. One-shot and weather effects are registered as templates, while the Add functions
 * work straight on a parent object.
 */
#include "content/craft/effects/effects.h"

#include "craft/core/the_audio.h"
#include "craft/world/effects/small_effects.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace vornly::content {
namespace {

using namespace QuarrowEngine;
using Range = ParticleSystem::Range;
using Shape = ParticleSystem::Shape;

constexpr Color kSpray = Color::Hex(0xCDEEFF), kDust = Color::Hex(0xF5EBDA), kSunny = Color::Hex(0xFFD93B);

// Filled by position, and a single number stands for a fixed range. {"Ring", {kWhite}, 2.4f, 0,
// 0.7f} is a still white ring of size 2.4 that lives 0.7, with the gravity, spread and radius
// below.
struct Motes {
  std::string picture;
  std::vector<Color> colors;
  Range size = 0.2f, speed = 1, lifetime = 1;
  float gravity = 0;
  float spread = 25;  // degrees from straight up
  float radius = 0;
};

// The picture names both the child object and its texture, so "Star" loads "Effects/Star".
ParticleSystem& Emitter(Object& parent, Vec3 place, const Motes& motes, float rate) {
  auto& system = parent.AddChild(motes.picture, place).Add<ParticleSystem>();
  system.material = Material::Create({.texture = Texture::Load("Effects/" + motes.picture),
                                      .unlit = true,
                                      .blend = Material::Blend::Transparent});
  system.colors = motes.colors;
  system.size = motes.size;
  system.speed = motes.speed;
  system.lifetime = motes.lifetime;
  system.gravity = motes.gravity;
  system.cone_angle = motes.spread;
  system.radius = motes.radius;
  system.rate = rate;
  // Motes swell from 0.4 to full size in the first 15% of their life and shrink to nothing at the
  // end, so they never vanish abruptly.
  system.size_over_life = Curve::Through({{0, 0.4f}, {0.15f, 1}, {0.65f, 0.9f}, {1, 0}});
  return system;
}

// A rate of 0 leaves the burst at time 0 as the only source, and without looping it happens once.
ParticleSystem& Burst(Object& effect, float height, int count, const Motes& motes) {
  ParticleSystem& system = Emitter(effect, kUp * height, motes, 0);
  system.loops = false;
  system.bursts = {{0, count}};
  system.angle = {0, 360};
  system.spin = {-160, 160};
  // An effect may call Burst several times, as "Poof" does, and its systems share this one
  // component. The 2 outlasts the longest-lived mote in a burst here, a leaf at up to 1.4.
  effect.GetOrAdd<SpawnFX>().lifetime = 2;
  return system;
}

// For motes that keep growing to the end of their life: they go out by fading instead of
// shrinking, so both curves have to change together.
void Billow(ParticleSystem& system, float opacity) {
  system.size_over_life = Curve::Through({{0, 0.3f}, {0.4f, 0.8f}, {1, 1}});
  system.color_over_life = {{{0, kWhite.WithAlpha(opacity)}, {1, kWhite.WithAlpha(0)}}};
}

// Lays the motes flat and lets them widen as they fade: a ring of size 2.4 starts at 0.72 across
// and ends at full size.
void Ripple(ParticleSystem& system) {
  system.facing = ParticleSystem::Facing::Up;
  Billow(system, 0.85f);
}

// A spread of 85 degrees sends the smoke out almost level, and the drag soon slows it into a
// cloud.
void Puff(Object& effect, Color color) {
  Burst(effect, 0.3f, 9, {"Smoke", {color}, {0.6f, 1}, {2, 3.5f}, {0.45f, 0.7f}, 0, 85, 0.25f}).drag = 4;
}

void Stars(Object& effect, int count) {
  Burst(effect, 0.8f, count, {"Star", {kSunny, kWhite}, {0.25f, 0.4f}, {3, 5}, {0.4f, 0.6f}, 0.7f, 70}).drag =
      2;
}

void Bits(Object& effect, uint32_t dark, uint32_t light) {
  Burst(
      effect, 0.6f, 9,
      {"Smoke", {Color::Hex(dark), Color::Hex(light)}, {0.16f, 0.3f}, {3, 5}, {0.5f, 0.7f}, 1.5f, 55, 0.4f});
}

void Leaves(Object& effect, float height, float radius) {
  auto& leaves = Burst(effect, height, 8,
                       {"Leaf",
                        {Color::Hex(0x5BBF4A), Color::Hex(0xB4E468)},
                        {0.25f, 0.38f},
                        {1.5f, 3},
                        {0.8f, 1.4f},
                        0.5f,
                        80,
                        radius});
  leaves.drag = 2;
  leaves.flutter = 1;
}

void Splash(Object& effect) {
  Burst(effect, 0.1f, 14, {"Drop", {kSpray, kWhite}, {0.16f, 0.28f}, {3, 5}, {0.5f, 0.75f}, 1.3f, 35, 0.3f});
  // Raised by 0.06 so that the flat ring does not share a plane with the surface the effect stands
  // on.
  Ripple(Burst(effect, 0.06f, 1, {"Ring", {kWhite}, 2.4f, 0, 0.7f}));
}

/// Falls through the air around the camera's target.
ParticleSystem& Weather(Object& effect, const Motes& motes, float rate) {
  effect.Add<CameraFX>();
  ParticleSystem& system = Emitter(effect, {0, 7, 2}, motes, rate);
  // Motes leave along the system's up axis, so half a turn makes them fall from the box overhead.
  system.object().SetLocalRotation(Euler(180, 0, 0));
  system.shape = Shape::Box;
  system.box = {24, 1, 20};
  // Starts with the air already full; otherwise the first drops would have to come down from 7 up.
  system.prewarm = true;
  return system;
}

void Rain(Object& effect) {
  // Speed and lifetime are matched to the height: 13 to 16 for 0.55 carries a drop 7.15 to 8.8,
  // about the 7 it has to fall. Changing one calls for changing the other.
  auto& drops = Weather(effect, {"Soft", {kSpray.WithAlpha(0.8f)}, 0.06f, {13, 16}, 0.55f}, 380);
  drops.facing = ParticleSystem::Facing::Motion;
  drops.stretch = 0.045f;
  drops.drift = {1.5f, 0, 0};
  // A child of the effect and not of the drops, so the half turn in Weather does not reach it and
  // the rings lie near the ground.
  auto& rings = Emitter(effect, {0, 0.06f, 2}, {"Ring", {kSpray}, 0.45f, 0, 0.35f}, 70);
  rings.shape = Shape::Box;
  rings.box = {20, 0, 16};
  Ripple(rings);
  AddLoop(effect, "Sounds/CraftRain", false);
}

// Sets the intensity outright, wavering between 0.88 and 1.08. The first and last keys are both 1,
// so the loop has no jump. The graph belongs on an object that has a Light, since the setter
// fetches it from there.
Asset<AnimatorGraph> Flicker() {
  AnimationClip clip;
  clip.loops = true;
  clip.Drive(
      "", "intensity", [](Object& lamp, float value) { lamp.Get<Light>()->intensity = value; },
      {{0, 1}, {0.13f, 0.88f}, {0.3f, 1.05f}, {0.42f, 0.93f}, {0.6f, 1.08f}, {0.78f, 0.9f}, {0.9f, 1}});
  return AnimatorGraph{{{"Flicker", clip.Share()}}}.Share();
}

}  // namespace

AudioSource& AddLoop(Object& object, std::string_view sound, bool spatial) {
  auto& source = object.Add<AudioSource>();
  source.clip = AudioClip::Load(sound);
  source.group = &TheAudio::Loops();
  source.loop = source.play_on_enable = true;
  source.spatial = spatial;
  source.near_distance = 10;
  source.far_distance = 20;
  return source;
}

// Returns the lamp's object rather than its light, so that a caller can add to it, as AddFire does
// with the flicker.
Object& AddLamp(Object& parent, Vec3 place, Color color, float range) {
  auto& light = parent.AddChild("Lamp", place).Add<Light>();
  light.type = Light::Type::Point;
  light.color = color;
  light.range = range;
  return light.object();
}

// One size drives the flames, the number of sparks, the light's reach and the volume. At 0.5 the
// lamp reaches 7 and the loop plays at half volume; at 1 they are 9 and full.
Object& AddFire(Object& parent, Vec3 place, float size) {
  Object& fire = parent.AddChild("Fire", place);
  auto& flames = Emitter(
      fire, kZero,
      {"Drop", {}, {0.4f * size, 0.7f * size}, {0.9f * size, 1.6f * size}, {0.45f, 0.7f}, 0, 8, 0.22f * size},
      20);
  // The flames are given no colours of their own; their hue comes from this run of yellow, orange
  // and a thinner red.
  flames.color_over_life = {
      {{0, Color::Hex(0xFFF08A)}, {0.4f, Color::Hex(0xFFA82A)}, {1, Color::Hex(0xF04A1E, 0.7f)}}};
  Emitter(fire, kZero, {"Spark", {kSunny}, 0.16f, {1, 2}, {0.6f, 1.3f}, 0, 18, 0.2f * size}, 5 * size)
      .flutter = 0.8f;
  AddLamp(fire, kUp * 0.9f, Color::Hex(0xFFB060), 5 + 4 * size).Add<Animator>().graph = Flicker();
  AddLoop(fire, "Sounds/CraftFire", true);
  fire.Get<AudioSource>()->volume = size;
  return fire;
}

Object& AddSmoke(Object& parent, Vec3 place, Color color, float radius) {
  auto& smoke =
      Emitter(parent, place, {"Smoke", {color}, {0.6f, 0.9f}, {0.5f, 0.9f}, {1.4f, 2}, 0, 10, radius}, 3);
  smoke.angle = {0, 360};
  smoke.drift = {0.2f, 0, 0};
  Billow(smoke, 0.55f);
  return smoke.object();
}

Object& AddTwinkle(Object& parent, Vec3 place, Color color, float radius) {
  return Emitter(parent, place, {"Spark", {color}, {0.3f, 0.45f}, 0.4f, 0.9f, 0, 30, radius}, 2.5f).object();
}

// At 2 a second, each living 2.5, about five bees are out at once. They drift under 0.4 in that
// time, so the flutter makes most of their motion.
Object& AddBees(Object& parent, Vec3 place) {
  auto& bees =
      Emitter(parent, place, {"Smoke", {kSunny, Color::Hex(0xE89410)}, 0.14f, 0.15f, 2.5f, 0, 90, 0.6f}, 2);
  bees.flutter = 1.4f;
  return bees.object();
}

Object& AddPouring(Object& parent, Vec3 place) {
  Object& water =
      Emitter(parent, place, {"Drop", {Color::Hex(0x8CD2FF)}, 0.13f, {1.2f, 1.8f}, 0.5f, 0.8f, 14}, 45)
          .object();
  AddLoop(water, "Sounds/CraftPour", false);
  // Leans the jet 70 degrees from upright, which leaves it 20 above level before gravity bends it
  // down.
  return water.SetLocalRotation(Euler(70, 0, 0));
}

// The names get their prefix here: "Hit" is registered as "Craft/Effects/Hit".
void RegisterCraftEffects() {
  const auto add = [](const std::string& name, Template::Builder build) {
    Template::Register("Craft/Effects/" + name, std::move(build));
  };
  add("Hit", [](Object& effect) { Stars(effect, 6); });
  add("Poof", [](Object& effect) {
    Puff(effect, kDust);
    Stars(effect, 4);
  });
  add("Chop", [](Object& effect) {
    Bits(effect, 0xB98450, 0xF0CF94);
    // The chips start 0.6 up, but the leaves come from 2.3 up and a wider circle than in "Leaves"
    // below.
    Leaves(effect, 2.3f, 1.2f);
  });
  add("Leaves", [](Object& effect) { Leaves(effect, 0.5f, 0.3f); });
  add("Chips", [](Object& effect) { Bits(effect, 0x8F8F98, 0xDAD6D0); });
  add("Earth", [](Object& effect) {
    Bits(effect, 0x6E4A30, 0xA87848);
    Puff(effect, Color::Hex(0xD9B78C));
  });
  add("Sparkle", [](Object& effect) {
    Burst(effect, 0.25f, 6, {"Spark", {kWhite, kSunny}, {0.3f, 0.5f}, {1.5f, 2.5f}, 0.45f, 0, 70}).drag = 3;
  });
  add("Flare", [](Object& effect) {
    Burst(effect, 0.3f, 22,
          {"Spark", {kSunny, Color::Hex(0xFF8A2A)}, {0.25f, 0.45f}, {2.5f, 4.5f}, {0.6f, 1}, 0, 30, 0.3f})
        .drag = 1.5f;
    Burst(effect, 0.4f, 4, {"Drop", {Color::Hex(0xFFC040)}, {0.6f, 0.9f}, {1, 1.6f}, 0.45f, 0, 15, 0.2f});
  });
  add("Hearts", [](Object& effect) {
    // Burst gives motes a random tilt; an angle of 0 starts the hearts upright.
    Burst(effect, 1.1f, 5, {"Heart", {Color::Hex(0xFF6A8A)}, {0.3f, 0.45f}, {0.8f, 1.5f}, 1.2f, 0, 45})
        .angle = 0;
  });
  add("Click", [](Object& effect) { Ripple(Burst(effect, 0.06f, 1, {"Ring", {kWhite}, 1.1f, 0, 0.45f})); });
  add("Splash", Splash);
  add("Ripples", [](Object& effect) {
    // Uses Emitter rather than Burst, so rings keep coming, about three at a time, and no SpawnFX
    // is added to end them.
    Ripple(Emitter(effect, kUp * 0.06f, {"Ring", {kWhite}, 2, 0, 1}, 3));
  });
  add("Rain", Rain);
  add("Snow", [](Object& effect) {
    // Slow flakes need a long life to come down: 1.5 to 2.2 for 4 covers 6 to 8.8.
    Weather(effect, {"Smoke", {kWhite}, {0.1f, 0.2f}, {1.5f, 2.2f}, 4}, 90).flutter = 0.6f;
  });
}

}  // namespace vornly::content
