/*
 * Merges a base file and a creature's own file into one `Sculpt`. `Sculpt::Read` stacks the two as
 * `Layers`, has `ListShapes` join the shapes that share a name, then turns each joined entry into
 * one stroke, or two when it is mirrored, and appends it to the piece that `PieceNamed` finds or
 * makes. `Layers` only points into the JSON, so both documents must stay alive until `Read`
 * returns.
 */
#include "bake/sculpt/sculpt.h"

namespace vornly::bake {
namespace {

constexpr float kBodyCell = 0.035f;

/// Objects laid over each other: the last that has a field gives it.
struct Layers {
  std::vector<const Json*> objects;

  const Json* Find(std::string_view key) const {
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
      if (const Json* field = (*object)->Find(key)) return field;
    }
    return nullptr;
  }
  // Needs at least one layer, since a field that none of them has is looked up in the last.
  const Json& operator[](std::string_view key) const {
    const Json* field = Find(key);
    return field ? *field : (*objects.back())[key];
  }
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const Json* field = Find(key);
    return field ? field->As<T>() : fallback;
  }
  // Keeps the order of the layers, so nested objects merge field by field: if the own file sets
  // only a piece's "detail", its "cell" still comes from the base.
  Layers Below(std::string_view key) const {
    Layers below;
    for (const Json* object : objects) {
      if (const Json* field = object->Find(key)) below.objects.push_back(field);
    }
    return below;
  }
};

std::vector<Layers> ListShapes(const Layers& files) {
  std::vector<Layers> shapes;
  const auto named = [&](const Json& name) {
    return std::ranges::find(shapes, name.As<std::string>(),
                             [](const Layers& shape) { return shape["name"].As<std::string>(); });
  };
  for (const Json* file : files.objects) {
    // Removals run before the same file's shapes are added, so a file can remove a shape and reuse
    // its name without inheriting its fields.
    if (const Json* removed = file->Find("remove")) {
      for (const Json& name : removed->items()) {
        if (named(name) == shapes.end()) name.Refuse("names no shape of the base");
        shapes.erase(named(name));
      }
    }
    if (!file->Find("shapes")) continue;
    for (const Json& shape : (*file)["shapes"].items()) {
      // A shape already listed gains a layer and keeps its place among the strokes.
      const auto known = named(shape["name"]);
      (known == shapes.end() ? shapes.emplace_back() : *known).objects.push_back(&shape);
    }
  }
  return shapes;
}

/// `side` is -1 for the shape as written, since the files are right-handed, and 1 for its mirror image.
Solid ReadSolid(const Layers& shape, float side) {
  // The solid comes whole from the last layer that has one. Looked up by key through all layers, a
  // base's cone would still be found under an own file's ellipsoid.
  const Json* latest = shape.objects.front();
  for (const Json* layer : shape.objects) {
    if (layer->Find("cone") || layer->Find("ellipsoid")) latest = layer;
  }
  const bool is_cone = latest->Find("cone");
  const Json& list = (*latest)[is_cone ? "cone" : "ellipsoid"];
  std::vector<float> n;
  for (const Json& number : list.items()) n.push_back(number.As<float>());
  if (is_cone) {
    if (n.size() != 8 || n[3] <= 0 || n[7] <= 0) list.Refuse("must be two ends, each with a radius above 0");
    return Solid::Cone({side * n[0], n[1], n[2]}, n[3], {side * n[4], n[5], n[6]}, n[7]);
  }
  if ((n.size() != 6 && n.size() != 9) || std::min({n[3], n[4], n[5]}) <= 0) {
    list.Refuse("must be a centre, three radii above 0 and perhaps three angles");
  }
  n.resize(9);
  // Mirroring in x keeps the turn about x and reverses those about y and z. A centre written at x
  // = 0.2 lands at -0.2, and its mirror image at 0.2.
  return Solid::Ellipsoid({side * n[0], n[1], n[2]}, {n[3], n[4], n[5]},
                          Euler(n[6], side * n[7], side * n[8]));
}

Shape::Op ReadOp(const Layers& shape) {
  const auto op = shape.Get<std::string>("op", "add");
  if (op == "cut") return Shape::Op::Cut;
  if (op == "paint") return Shape::Op::Paint;
  if (op != "add") shape["op"].Refuse("must be add, cut or paint");
  return Shape::Op::Add;
}

// Settings are read only when the piece is first named. The reference holds only until the next
// piece is added, since the vector may then move its elements.
Piece& PieceNamed(const std::string& name, const Layers& files, std::vector<Piece>& pieces) {
  const auto known = std::ranges::find(pieces, name, &Piece::name);
  if (known != pieces.end()) return *known;
  const Layers settings = files.Below("pieces").Below(name);
  Piece& piece = pieces.emplace_back(Piece{name});
  piece.cell = settings.Get("cell", piece.is_body() ? kBodyCell : piece.cell);
  piece.detail = settings.Get("detail", piece.detail);
  piece.glossy = settings.Get("glossy", piece.glossy);
  if (const Json* lashes = settings.Find("lashes")) {
    piece.lashes = files.Below("palette")[lashes->As<std::string>()].As<Color>();
  }
  if (piece.cell <= 0) settings["cell"].Refuse("must be above 0");
  if (piece.detail <= 0) settings["detail"].Refuse("must be above 0");
  return piece;
}

}  // namespace

Sculpt Sculpt::Read(const Json& base, const Json& own) {
  const Layers files{{&base, &own}};
  const Layers palette = files.Below("palette");
  Sculpt sculpt{.skeleton = Skeleton::Read(files["skeleton"]), .fur_length = files.Get("fur", 0.f)};
  // Made before any shape is read, so that the body is at index 0, where `Sculptor` and the map
  // bakers expect it.
  PieceNamed("body", files, sculpt.pieces);

  for (const Layers& entry : ListShapes(files)) {
    const auto color = entry.Get<std::string>("color", "fur");
    if (!palette.Find(color)) entry["name"].Refuse("has a colour that is not in the palette: " + color);
    Piece& piece = PieceNamed(entry.Get<std::string>("piece", "body"), files, sculpt.pieces);
    for (const bool mirrored : {false, true}) {
      if (mirrored && !entry.Get("mirror", false)) break;
      Shape shape{.solid = ReadSolid(entry, mirrored ? 1 : -1),
                  .op = ReadOp(entry),
                  .color = palette[color].As<Color>(),
                  .blend = entry.Get("blend", 0.f),
                  .is_glint = color == "glint"};
      // Cuts and paints keep bone -1. A mirrored add goes to the other side's bone, "arm_l" to
      // "arm_r".
      if (shape.op == Shape::Op::Add) {
        const auto bone = entry["bone"].As<std::string>();
        shape.bone = sculpt.skeleton.IndexOf(mirrored ? OppositeBone(bone) : bone);
      }
      piece.shapes.push_back(shape);
    }
  }
  return sculpt;
}

}  // namespace vornly::bake
