/*
 * Renders baked models into equal square cells and lays these out as one picture. Folder names are
 * first expanded to the models inside. Without clips each model gives one still; with clips it
 * gives a row of poses for each clip, and the tiling relies on such a row having exactly `columns`
 * cells.
 */
#include "bake/pictures/contact_sheet.h"

#include "bake/pictures/icons.h"
#include "engine/resources/resources.h"

namespace vornly::bake {
namespace {

constexpr Color kPaper = Color::Hex(0xDCE9EE);

std::vector<std::string> Expand(const std::vector<std::string>& models) {
  std::vector<std::string> names;
  for (const std::string& model : models) {
    const auto inside = Resources::List(model, ".glb");
    // A name with no models inside is taken to be a model itself.
    if (inside.empty()) names.push_back(model);
    names.insert(names.end(), inside.begin(), inside.end());
  }
  return names;
}

Bitmap Tile(const std::vector<Bitmap>& cells, int cell, int columns) {
  // Rounds up, so 10 cells in 8 columns take 2 rows.
  const int count = static_cast<int>(cells.size()), rows = (count + columns - 1) / columns;
  Bitmap sheet = Bitmap::Filled(std::min(count, columns) * cell, rows * cell, kPaper);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < cell; ++y) {
      // Row 0 of a bitmap is its bottom, so the first cells go into the highest row. Each cell
      // must be exactly `cell` pixels wide.
      std::copy_n(&cells[i].pixels[y * cell], cell,
                  &sheet.at(i % columns * cell, (rows - 1 - i / columns) * cell + y));
    }
  }
  return sheet;
}

}  // namespace

Bitmap RenderContactSheet(const SheetOptions& options) {
  std::vector<ClipData> clips;
  if (!options.clip_file.empty()) {
    const ModelData file = ReadBakedModel(options.clip_file);
    if (options.clips.empty()) clips = file.clips;
    for (const std::string& name : options.clips) clips.push_back(ClipNamed(file, name));
  }

  std::vector<Bitmap> cells;
  for (const std::string& name : Expand(options.models)) {
    const ModelData model = ReadBakedModel(name);
    PortraitOptions view{.size = IVec2{options.cell}, .yaw = options.yaw, .pitch = 8, .background = kPaper};
    if (clips.empty()) cells.push_back(RenderPortrait(model, view));

    // The camera must stand still for motion to show.
    Bounds rest;
    for (const MeshData& mesh : model.meshes) rest.Include(mesh.ComputeBounds());
    // One frame serves every pose; its top is raised by 12%, so a maximum of 2 becomes 2.24.
    view.frame = Bounds{rest.min * Vec3{1, 1, 0}, rest.max * Vec3{1, 1.12f, 0}};
    for (const ClipData& clip : clips) {
      for (int frame = 0; frame < options.columns; ++frame) {
        // Samples the middle of equal slices: a clip of 2 with 8 columns is posed at 0.125, 0.375
        // and on to 1.875.
        cells.push_back(
            RenderPortrait(Posed(model, clip, clip.duration * (frame + 0.5f) / options.columns), view));
      }
    }
  }
  return Tile(cells, options.cell, options.columns);
}

}  // namespace vornly::bake
