/*
 * Queues the jobs that bake the crafting game's models, and portraits of most of them as icons.
 * Recipes come in as named lists. They are adjusted if they are items, given a folder, and passed
 * on as prop jobs, while icon jobs read the baked model back and draw a rim around its picture.
 * Beasts go through sculpt jobs instead, and share one set of clips. Icons of all kinds land in
 * one folder under their bare ids, so an id must not recur in another group.
 */
#include "bake/craft/craft_jobs.h"
#include "bake/craft/models/parts.h"
#include "bake/pictures/icons.h"
#include "bake/sculpt/sculpt_jobs.h"

namespace vornly::bake {
namespace {

constexpr char kModels[] = "tools/bake/craft/models";
constexpr char kSource[] = "tools/bake/craft/craft_models.cpp";

/// How a model is turned for its icon, and how far the camera looks down on it.
struct View {
  Quat turn = kNoRotation;
  float pitch = 28;
};

// The exceptions replace the usual view completely: an id ending in "_can" gets the default pitch
// of 28, even in a group that is seen at 8.
View ViewOf(const std::string& id, const View& usual) {
  if (id == "backpack") return {Euler(0, 180, 0), 15};
  if (id.ends_with("_can")) return {Euler(0, -70, 0)};
  if (id == "hide" || id == "soil" || id == "fried_egg") return {.pitch = 55};
  return usual;
}

/// Lays a picture over a dark rim, which keeps a pale or thin thing readable in a small cream slot.
Bitmap Rimmed(const Bitmap& picture) {
  constexpr int kWidth = 3;
  constexpr Color kRim = Color::Hex(0x4A3426);
  // Pixels are read from `picture` and written to this copy. Working in place would let the rim
  // grow out of rim already drawn.
  Bitmap rimmed = picture;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      float cover = 0;
      for (int v = std::max(y - kWidth, 0); v <= std::min(y + kWidth, picture.height - 1); ++v) {
        for (int u = std::max(x - kWidth, 0); u <= std::min(x + kWidth, picture.width - 1); ++u) {
          // Full up to 2.5 pixels away and gone at 3.5, which softens the edge: an opaque pixel 3
          // to the side gives a cover of 0.5. The pixel itself has a reach of 1, so cover is never
          // less than its own alpha.
          const float reach = Clamp01(kWidth + 0.5f - glm::length(Vec2(u - x, v - y)));
          cover = std::max(cover, reach * picture.pixels[v * picture.width + u].ToColor().a);
        }
      }
      Bitmap::Pixel& pixel = rimmed.pixels[y * picture.width + x];
      const Color own = pixel.ToColor();
      pixel = Bitmap::Pixel::From(Lerp(kRim, own, own.a).WithAlpha(cover));
    }
  }
  return rimmed;
}

void AddIcon(Jobs& jobs, const std::string& id, const std::string& model, const View& view) {
  // The job reads the model after it is baked, so the model is named as its input.
  AddRenderJob(jobs, "Craft/Icons/" + id, kSource, {model}, [=] {
    const Sitter sitter{.model = ReadBakedModel(model), .rotation = view.turn};
    return Rimmed(RenderPortrait({&sitter, 1}, {.yaw = 20, .pitch = view.pitch}));
  });
}

void AddModels(Jobs& jobs, const std::string& folder, PropRecipes recipes, std::optional<View> icons = {}) {
  for (auto& [name, recipe] : recipes) {
    // The icon comes first because the next step overwrites the bare name: "chest" gives
    // Craft/Icons/chest, and then becomes Craft/Built/chest. Without `icons`, only the model is
    // queued.
    if (icons) AddIcon(jobs, name, folder + name, ViewOf(name, *icons));
    name = folder + name;
  }
  AddPropJobs(jobs, kModels, recipes);
}

/// Items are picked up and turned over, so no ground shades them.
void AddItems(Jobs& jobs, PropRecipes recipes, const View& view = {}) {
  // `plain` holds a copy of the old recipe. A reference to `recipe` would end up calling the new
  // one, and so itself.
  for (auto& [name, recipe] : recipes) recipe = [plain = recipe] { return plain().Floating().Shade(0.3f); };
  AddModels(jobs, "Craft/Items/", std::move(recipes), view);
}

void AddBeasts(Jobs& jobs) {
  const SculptFamily beasts{"data/sculpts/beast.json", "data/sculpts/beasts", "Craft/Beasts/", {4000, 512}};
  AddSculptJobs(jobs, beasts);
  AddClipJob(jobs, "Clips/Beast", beasts.base, "tools/bake/craft/beast_clips.cpp", BeastClips);
  for (const std::string& name : beasts.Names()) {
    std::string id = name;
    // Only the first letter changes, so a sculpt called "Wolf" would have the icon "wolf".
    id[0] = static_cast<char>(std::tolower(id[0]));
    AddIcon(jobs, id, beasts.prefix + name, {Euler(0, -15, 0), 12});
  }
}

}  // namespace

void AddCraftModelJobs(Jobs& jobs) {
  using namespace craft;
  for (const PropRecipes& items : {Materials(), Seeds(), Foods(), Papers()}) AddItems(jobs, items);
  AddItems(jobs, Clothes(), {.pitch = 18});
  // The right-hand turn applies first: a quarter turn about y, and then a tilt of 40 degrees.
  AddItems(jobs, Tools(), {Euler(0, 0, 40) * Euler(0, 90, 0), 8});
  AddModels(jobs, "Craft/Built/", Camp(), View{});
  AddModels(jobs, "Craft/Built/", Farm(), View{});
  AddModels(jobs, "Craft/Wild/", Wild());
  AddBeasts(jobs);

  const PropRecipes stages = Plants();
  AddModels(jobs, "Craft/Plants/", stages);
  for (size_t i = 0; i < stages.size(); ++i) {
    const std::string& stage = stages[i].first;
    // Names end in a stage digit, and a plant's stages stand together in rising order. With
    // carrot0, carrot1, wheat0, the 0 after carrot1 marks it as grown, and it becomes the icon
    // "carrot". A stage 10 would be taken for the start of a new plant.
    const bool is_grown = i + 1 == stages.size() || stages[i + 1].first.ends_with('0');
    if (is_grown) AddIcon(jobs, stage.substr(0, stage.size() - 1), "Craft/Plants/" + stage, {});
  }
}

}  // namespace vornly::bake
