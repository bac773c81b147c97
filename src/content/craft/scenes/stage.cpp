/*
 * Sets up what the craft scenes share: light, fog, managers, player and camera, and the pieces
 * that scenes add themselves, such as weather, exits, bounds, hedge and placed things. AddStage
 * fills in the shared data before it makes the player, and makes the player before the camera,
 * which starts from the player's position. It answers the live data, so a scene can still change
 * it. The templates are looked up by name and have to be registered by then.
 */
#include "content/craft/scenes/stage.h"

#include "content/kit/pieces.h"
#include "content/kit/scenery.h"
#include "craft/core/catalogue/rule_data.h"
#include "craft/core/layers.h"
#include "craft/core/the_audio.h"
#include "craft/core/the_game.h"
#include "craft/core/the_render.h"
#include "craft/core/unique_id.h"
#include "craft/player/player_controls.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/player/the_camera.h"
#include "craft/world/scenery/night_air.h"
#include "craft/world/scenery/night_sounds.h"
#include "craft/world/scenery/weather_system.h"
#include "craft/world/scenery/zones.h"
#include "engine/render/environment.h"
#include "engine/render/model.h"

namespace vornly::content {

using namespace QuarrowEngine;

namespace {

// Used both to place the camera and to follow with, so it starts where the following would put it.
constexpr Vec3 kCameraOffset{0, 10, -11};

void AddCamera(Object& player) {
  Object& eye = Object::Create("Camera")
                    .SetPosition(player.position() + kCameraOffset)
                    .LookAt(player.position() + kUp * 0.6f);
  eye.tag = kMainCameraTag;
  auto& camera = eye.Add<Camera>();
  camera.field_of_view = 36;
  camera.far_plane = 60;
  camera.clear = Camera::Clear::Color;
  camera.background = Color::Hex(0x2F5A34);
  eye.Add<AudioListener>();
  auto& follower = eye.Add<TheCamera>();
  follower.follow_offset = kCameraOffset;
  follower.zoom_speed = 0.1f;
  follower.zoom_out_max = 0.4f;
  follower.rotate_speed_touch = 45;
}

}  // namespace

GameData& AddStage(Vec3 start) {
  Environment& air = Environment::Current();
  air.shadow_distance = 30;
  // The camera starts about 14.9 units from the player, the length of (0, 10, -11), so this fog
  // begins just behind the player.
  air.fog_start = 17;
  air.fog_density = 0.008f;
  // Seen from above, the player's coat is too small to lose anything under the filter.
  air.edges = Environment::Edges::Filtered;
  Object::Create("Sun").SetRotation(Euler(54, 140, 0)).Add<Light>();

  Object& managers = Object::Create("Managers");
  auto& holder = managers.Add<TheData>();
  managers.Add<TheGame>();
  managers.Add<TheAudio>();
  managers.Add<TheRender>();
  managers.Add<PlayerControls>();
  managers.Add<PlayerControlsMouse>();
  holder.assets = {.ui_canvas_mobile = Template::Find("Craft/Interface"),
                   .action_selector = Template::Find("Craft/ActionSelector"),
                   .action_progress = Template::Find("Craft/ActionProgress"),
                   .item_take_fx = Template::Find("Craft/ItemTakeFX"),
                   .item_select_fx = Template::Find("Craft/ItemSelectedFX"),
                   .item_drag_fx = Template::Find("Craft/ItemDragFX"),
                   .item_merge_fx = Template::Find("Craft/ItemMergeFX")};
  // The fields not named here keep their defaults. At 120 times real speed, the 1440 minutes of a
  // day take 12.
  holder.data = {.game_time_mult = 120,  // a day in twelve minutes
                 .night_light_dir_intensity = 0.4f,
                 .night_light_ambient_intensity = 0.6f,
                 .night_tint = Color::Hex(0x7088FF),
                 .optim_distance_multiplier = 0.7f,
                 .optim_facing_offset = 4,
                 .music_playlist = {AudioClip::Load("Music/Craft")}};

  // The half turn makes the player face -z, towards the camera.
  AddCamera(Template::Find("Craft/Player").Instantiate(start, Euler(0, 180, 0)));
  // The interface makes the billboard of a dragged item; that of the selected one stands in the scene.
  holder.assets.item_select_fx.Instantiate(start);
  return holder.data;
}

void AddWeather() {
  auto& weather = Object::Create("Weather").Add<WeatherSystem>();
  weather.default_weather = Catalogue::Need<WeatherData>("sunny");
  weather.weathers = WeatherData::GetAll();
  weather.group = "main";
  weather.weather_change_time = 9;  // so that a new game's first morning is fine
  weather.object().Add<NightAir>();
  weather.object().Add<NightSounds>().night_loop = AudioClip::Load("Sounds/CraftCrickets");
}

SceneDefinition CraftScene(std::string name, std::function<void()> build) {
  // Neither the catalogue nor the music is loaded by this call: both steps are handed over as
  // functions. The builders rely on the catalogue, since they ask it for data by id.
  return {std::move(name), std::move(build), Orientation::Landscape, {Catalogue::Load, [] {
                                                                        AudioClip::Load("Music/Craft");
                                                                      }}};
}

Object& AddWay(Object& parent, std::string_view model, Vec3 position, const char* scene, int index,
               std::string sign) {
  Object& way =
      AddModel(parent.AddChild(fmt::format("To{}", scene), position), fmt::format("Craft/Land/{}", model));
  way.Add<BoxCollider>().SetSize({2.4f, 3, 1}).SetCenter({0, 1.5f, 0.2f}).SetTrigger(true);
  // The posts leave 2 * (1.7 - 0.3) = 2.8 units between them, a little more than the trigger's
  // 2.4, so whoever walks through meets the trigger.
  for (const float side : {-1.7f, 1.7f})
    way.AddChild("Post", {side, 1.5f, 0}).Add<CapsuleCollider>().SetRadius(0.3f).SetHeight(3.5f);
  auto& exit = way.Add<ExitZone>();
  exit.scene = scene;
  // One index serves for leaving and for arriving, so the zone at the other end has to be given
  // the same one.
  exit.go_to_index = exit.entry_index = index;
  // The trigger covers z from -0.3 to 0.7 around the way. Arriving 3 units in front of it keeps
  // the player from being sent straight back.
  exit.entry_offset = {0, 0, -3};

  Object& board = kit::MakeWorldCanvas(
      way.AddChild("Sign", {0, 3.05f, -0.62f}).SetLocalRotation(Euler(25, 0, 0)), {150, 40}, 2.3f);
  kit::AddLabel(board, "Text", std::move(sign), Stretched(), 26);
  return way;
}

void AddFloorAndWalls(Object& parent, Vec2 half) {
  const Vec3 size{2 * half.x, 0, 2 * half.y};
  // The box is 2 high and centred one unit down, so its top is at y = 0. It reaches 2 units past
  // the bounds on each side, under the walls.
  Object& floor = parent.AddChild("Floor", -kUp);
  floor.SetLayer(kFloorLayer);
  floor.Add<BoxCollider>().SetSize(size + Vec3{4, 2, 4});
  for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
    // With a half size of (32, 28), the wall on +x has its centre at x = 33 and measures 2 by 10
    // by 58. Its inner face is then exactly at x = 32, and it overlaps the walls next to it, which
    // closes the corners.
    parent.AddChild("Wall", side * (size / 2.f + 1.f) + kUp * 4.f)
        .Add<BoxCollider>()
        .SetSize(size * (1.f - glm::abs(side)) + Vec3{2, 10, 2});
  }
}

// The trees stand well back, where they cannot come between the camera and the player.
void AddHedge(Object& parent, Vec2 half) {
  struct Row {
    const char* model;
    float beyond, spacing, size;
  };
  constexpr Row kRows[] = {{"Nature/Bush", 0.9f, 1.9f, 1.15f},
                           {"Nature/Rock", 2.6f, 7, 1.1f},
                           {"Nature/Bush", 3.6f, 3.4f, 1.5f},
                           {"Nature/Pine", 7, 4.2f, 0.85f},
                           {"Nature/RoundTree", 11, 5.5f, 1}};
  // A fixed seed grows the same hedge on every visit.
  Random random(11);
  for (const auto& [model, beyond, spacing, size] : kRows) {
    ScatterRenderer& row = kit::AddScatter(parent, model, 48);
    row.casts_shadows = true;
    const Vec3 reach{half.x + beyond, 0, half.y + beyond};
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
      const Vec3 along = Cross(kUp, side);
      for (float at = -Length(along * reach); at < Length(along * reach); at += spacing) {
        // The shift is at most a fifth of the spacing. For the innermost bushes, 0.9 beyond the
        // bounds and 1.9 apart, that is 0.38, so their centres stay outside the play area.
        const Vec3 place =
            side * reach + along * at + Flattened(random.InsideUnitSphere()) * (spacing * 0.2f);
        row.Add(Compose(place, Euler(0, random.Range(0.f, 360.f), 0), Vec3{size * random.Range(0.85f, 1.2f)}),
                kWhite.Scaled(random.Range(0.8f, 1.f)));
      }
    }
  }
}

void Placer::Put(std::string_view name, Vec3 position, float yaw, const Template::Builder& setup) {
  const Template source = Template::Find(fmt::format("Craft/{}", name));
  // A missing template costs only this one thing: the error is logged, no number is used up and
  // the rest of the scene goes on.
  if (!source) return Log::Error("There is no template named Craft/{}", name);
  source.Instantiate(position, Euler(0, yaw, 0), &parent_, [&](Object& object) {
    // The first stick in the meadow becomes "Meadow/Items/stick/1". The count belongs to this
    // Placer, so a second one placing the same names in the same scene would repeat ids. `setup`
    // runs afterwards and sees the id.
    object.GetOrAdd<UniqueID>().unique_id =
        fmt::format("{}/{}/{}", Scenes::ActiveName(), name, ++counts_[std::string(name)]);
    if (setup) setup(object);
  });
}

void Placer::Put(std::string_view name, std::initializer_list<Vec2> places) {
  // The turn is worked out from the place, so it looks random but is the same each time: (-2.5,
  // -1.5) gives -327.5 - 415.5 = -743 degrees, which is the same as -23.
  for (const Vec2 place : places) Put(name, {place.x, 0, place.y}, Dot(place, Vec2{131, 277}));
}

}  // namespace vornly::content
