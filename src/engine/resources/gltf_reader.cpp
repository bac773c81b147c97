/*
 * Turns the bytes of a .glb file into a `ModelData` in the engine's space. `DecodeGlb` has
 * tinygltf parse the file, then `Reader` builds the model from the result, and a fault found on
 * the way is thrown and becomes one logged error and an empty result. The steps of `Read` depend
 * on their order: materials check their textures, skins and meshes find their nodes through
 * `place_`, and meshes check their joints against the skin.
 */
#include <tiny_gltf.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/resources/gltf.h"
#include "engine/resources/gltf_space.h"

namespace vornly {
namespace {

using gltf::Mirrored;

// The text ends up after "is damaged:" in the log, so it is worded to follow that.
void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::runtime_error(std::string(otherwise));
}

// Numbers that the list lacks keep the fallback: three emissive factors over {0, 0, 0, 1} leave w
// at 1. Those past the fourth are ignored.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i)
    fallback[i] = static_cast<float>(numbers[i]);
  return fallback;
}

float Number(const tinygltf::Value& object, const std::string& key, float fallback) {
  return object.Has(key) ? static_cast<float>(object.Get(key).GetNumberAsDouble()) : fallback;
}

template <class T>
float ReadNumber(const char* bytes, bool normalized) {
  T number;
  // Copied because the bytes need not be aligned for `T`.
  std::memcpy(&number, bytes, sizeof number);
  // A normalized byte of 51 becomes 51 / 255 = 0.2; without the flag it stays 51.
  return static_cast<float>(number) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

// The cases return functions of one signature, so `auto` settles on a single pointer type and
// `List` chooses the reader once for a whole list.
auto NumberReader(int component_type) {
  switch (component_type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>;
    default: throw std::runtime_error("it holds numbers of an unsupported type");
  }
}

/// Throws on whatever would later lead out of a list.
class Reader {
 public:
  // In `place_`, -1 marks a node not yet placed. The file is held by reference and must outlive
  // the reader.
  explicit Reader(const tinygltf::Model& file) : file_(file), place_(file.nodes.size(), -1) {}

  // Callable only on an expiring reader, since it moves the model out at the end.
  ModelData Read() && {
    for (const auto& texture : file_.textures) {
      // An index of -1, tinygltf's mark for none, turns into a huge number here, on which `at`
      // throws.
      auto bitmap = Bitmap::Decode(View(file_.images.at(texture.source).bufferView));
      Require(bitmap.has_value(), "a texture cannot be decoded");
      model_.textures.push_back(std::move(*bitmap));
    }
    for (const auto& material : file_.materials) AddMaterial(material);
    AddNodes();
    Require(file_.skins.size() <= 1, "it has more than one skin");
    for (const auto& skin : file_.skins) AddSkin(skin);
    // `Attach` may add nodes, but only at the end of the list, so the places already recorded stay
    // right.
    for (size_t i = 0; i < file_.nodes.size(); ++i) {
      if (file_.nodes[i].mesh >= 0) Attach(file_.meshes.at(file_.nodes[i].mesh), place_[i]);
    }
    for (const auto& animation : file_.animations) AddClip(animation);
    return std::move(model_);
  }

 private:
  std::string_view View(int index) const {
    const auto& view = file_.bufferViews.at(index);
    const auto& data = file_.buffers.at(view.buffer).data;
    // The offset is checked first so that the subtraction cannot wrap, and comparing with the
    // remainder avoids a sum that could overflow.
    Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
            "a view leads out of its buffer");
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
  }

  /// `T` is made of floats; those that the file does not give stay as in `blank`.
  template <class T>
  std::vector<T> List(int index, T blank = {}) const {
    const auto& accessor = file_.accessors.at(index);
    Require(!accessor.sparse.isSparse, "it has a sparse list");
    const auto read = NumberReader(accessor.componentType);
    // `substr` throws when the offset lies beyond the view.
    const std::string_view bytes = View(accessor.bufferView).substr(accessor.byteOffset);
    const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // A stride of 0 means that the elements are packed, and the maximum then gives their own size.
    const size_t stride = std::max(file_.bufferViews[accessor.bufferView].byteStride, width * size);
    // A narrower list is accepted, such as three floats read into a `Vec4`.
    Require(width <= sizeof(T) / sizeof(float), "a list is of the wrong type");
    // The last element needs only its own bytes, not a full stride. With 28 bytes, a stride of 16
    // and elements of 12, (28 + 16 - 12) / 16 = 2: they start at 0 and 16, and the second ends at
    // 28.
    Require(accessor.count <= (bytes.size() + stride - width * size) / stride,
            "a list leads out of its view");
    std::vector<T> list(accessor.count, blank);
    for (size_t i = 0; i < list.size(); ++i) {
      for (size_t k = 0; k < width; ++k) {
        const float number = read(&bytes[i * stride + k * size], accessor.normalized);
        // Refused here so that the later range checks, casts and the sorting test deal with
        // ordinary numbers.
        Require(std::isfinite(number), "a number is not finite");
        reinterpret_cast<float*>(&list[i])[k] = number;
      }
    }
    return list;
  }

  template <class T>
  std::vector<T> Attribute(const tinygltf::Primitive& primitive, const std::string& name,
                           T blank = {}) const {
    const auto found = primitive.attributes.find(name);
    // An absent attribute is no fault; its list stays empty.
    if (found == primitive.attributes.end()) return {};
    auto list = List(found->second, blank);
    // Lists that are present match the positions one for one, so they can share the same vertex
    // numbers.
    Require(list.size() == file_.accessors.at(primitive.attributes.at("POSITION")).count,
            "a mesh's lists differ in length");
    return list;
  }

  void AddMaterial(const tinygltf::Material& material) {
    const auto& surface = material.pbrMetallicRoughness;
    // `ssize` is signed, so the -1 of a material without a texture passes and is stored as it is.
    Require(surface.baseColorTexture.index < std::ssize(model_.textures), "a texture is missing");
    // The file gives roughness and the engine wants its opposite: 0.25 becomes a gloss of 0.75.
    model_.materials.push_back({.name = material.name,
                                .color = Color::FromLinear(ToVec4(surface.baseColorFactor, Vec4{1})),
                                .texture = surface.baseColorTexture.index,
                                .gloss = static_cast<float>(1 - surface.roughnessFactor),
                                .emission = Color::FromLinear(ToVec4(material.emissiveFactor, {0, 0, 0, 1})),
                                .unlit = material.extensions.contains(gltf::kUnlitExtension),
                                .transparent = material.alphaMode == "BLEND",
                                .double_sided = material.doubleSided,
                                .sway = Number(material.extras, "sway", 0)});
  }

  /// In the file's order, but with parents first.
  void AddNodes() {
    // The file names only children, so the parents are worked out first; `at` throws on a child
    // that does not exist.
    std::vector<int> parents(place_.size(), -1);
    for (size_t i = 0; i < parents.size(); ++i) {
      for (int child : file_.nodes[i].children) parents.at(child) = static_cast<int>(i);
    }
    for (int i = 0; i < std::ssize(parents); ++i) {
      std::vector<int> line;
      // Climbs from the node to a root or to an ancestor already placed, then places that line
      // from the top down. If node 0 is a child of node 2, the line is 0, 2, so node 2 gets place
      // 0 and node 0 gets place 1. When the loop reaches node 2 its line is empty.
      for (int n = i; n >= 0 && place_[n] < 0; n = parents[n]) {
        line.push_back(n);
        // A line longer than the number of nodes must repeat one, and without this check a cycle
        // would be climbed forever.
        Require(line.size() <= parents.size(), "a node is its own ancestor");
      }
      for (auto n = line.rbegin(); n != line.rend(); ++n) {
        const auto& node = file_.nodes[*n];
        Require(node.matrix.empty(), "a node is placed by a matrix");
        // The file stores x, y, z, w, while `Quat` is built with w first. No rotation means the
        // identity.
        const Vec4 q = ToVec4(node.rotation, {0, 0, 0, 1});
        place_[*n] = static_cast<int>(model_.nodes.size());
        // The parent came earlier in the line or was placed before it, so its place is already
        // known.
        model_.nodes.push_back({node.name, parents[*n] < 0 ? -1 : place_[parents[*n]],
                                Mirrored(Vec3(ToVec4(node.translation, {}))),
                                Mirrored(Quat{q.w, q.x, q.y, q.z}), ToVec4(node.scale, Vec4{1})});
      }
    }
  }

  void AddSkin(const tinygltf::Skin& skin) {
    // Each joint needs its matrix: `at` throws when the list is absent or too short.
    const auto inverse_binds = List<Mat4>(skin.inverseBindMatrices);
    for (size_t i = 0; i < skin.joints.size(); ++i) {
      model_.joints.push_back({place_.at(skin.joints[i]), Mirrored(inverse_binds.at(i))});
    }
  }

  MeshData ReadMesh(const tinygltf::Primitive& primitive) const {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
    MeshData mesh{.positions = Attribute<Vec3>(primitive, "POSITION"),
                  .normals = Attribute<Vec3>(primitive, "NORMAL"),
                  .tangents = Attribute<Vec4>(primitive, "TANGENT"),
                  .uvs = Attribute<Vec2>(primitive, "TEXCOORD_0"),
                  .uvs1 = Attribute<Vec2>(primitive, "TEXCOORD_1"),
                  .uvs2 = Attribute<Vec2>(primitive, "TEXCOORD_2"),
                  .uvs3 = Attribute<Vec2>(primitive, "TEXCOORD_3")};
    // Colours given without alpha become opaque through the blank of 1.
    for (Vec4 light : Attribute(primitive, "COLOR_0", Vec4{1}))
      mesh.colors.push_back(Color::FromLinear(light));
    const auto weights = Attribute<Vec4>(primitive, "WEIGHTS_0");
    for (Vec4 joints : Attribute<Vec4>(primitive, "JOINTS_0")) {
      // Throws when there are joints but no weights for them.
      MeshData::Influence influence{.weights = weights.at(mesh.influences.size())};
      for (int k = 0; k < 4; ++k) {
        // The limit of 256 is there because the number is stored in a byte. The joints must have
        // been read by now, or every skinned mesh would be refused.
        Require(joints[k] >= 0 && joints[k] < std::min<float>(model_.joints.size(), 256),
                "a joint is missing");
        influence.joints[k] = static_cast<uint8_t>(joints[k]);
      }
      mesh.influences.push_back(influence);
    }
    // A primitive without an index list carries -1 here, on which `List` throws.
    for (float index : List<float>(primitive.indices)) {
      Require(index >= 0 && index < static_cast<float>(mesh.positions.size()), "a vertex is missing");
      mesh.indices.push_back(static_cast<uint32_t>(index));
    }
    Require(mesh.indices.size() % 3 == 0, "a triangle is cut short");
    // Done last, on complete triangles, because mirroring swaps two corners of each to keep its
    // front side.
    return Mirrored(std::move(mesh));
  }

  /// A node of ours draws one material, so further primitives become its children.
  void Attach(const tinygltf::Mesh& mesh, int node) {
    for (const auto& primitive : mesh.primitives) {
      Require(primitive.material < std::ssize(model_.materials), "a material is missing");
      // Primitives with the same lists share one mesh, even if their materials differ. The size
      // before the addition is the number that the new mesh will get.
      const auto [known, added] =
          mesh_of_.try_emplace({primitive.indices, primitive.attributes}, model_.meshes.size());
      if (added) model_.meshes.push_back(ReadMesh(primitive));
      const bool first = model_.nodes[node].mesh < 0;
      // A mesh of three primitives puts the first on the node itself and adds two child nodes for
      // the others.
      if (!first) model_.nodes.push_back({mesh.name, node});
      // Taken only after the addition, which may move the whole list and leave an earlier
      // reference dangling.
      ModelData::Node& holder = first ? model_.nodes[node] : model_.nodes.back();
      holder.mesh = known->second;
      holder.material = primitive.material;
    }
  }

  void AddClip(const tinygltf::Animation& animation) {
    ClipData& clip = model_.clips.emplace_back(ClipData{animation.name});
    for (const auto& channel : animation.channels) {
      const auto path = std::ranges::find(gltf::kTrackPaths, channel.target_path);
      // Other paths, such as morph weights, are skipped without a fault.
      if (path == gltf::kTrackPaths.end()) continue;
      const auto& sampler = animation.samplers.at(channel.sampler);
      ClipData::Track track{file_.nodes.at(channel.target_node).name,
                            static_cast<ClipData::Property>(path - gltf::kTrackPaths.begin()),
                            List<float>(sampler.input), List<Vec4>(sampler.output)};
      // Cubic spline samplers are refused here too, as they hold three values for each time. The
      // check for an empty list also guards `back` below.
      Require(!track.times.empty() && track.times.size() == track.values.size() &&
                  std::ranges::is_sorted(track.times),
              "a clip's keys do not match their times");
      for (Vec4& key : track.values) key = Mirrored(key, track.property);
      clip.duration = std::max(clip.duration, track.times.back());
      clip.tracks.push_back(std::move(track));
    }

    const tinygltf::Value& extras = animation.extras;
    // Comes after the channels, so that a duration given in the extras wins over the last key's
    // time, for instance to hold the final pose.
    clip.duration = Number(extras, "duration", clip.duration);
    if (extras.Has("loops")) clip.loops = extras.Get("loops").Get<bool>();
    if (!extras.Has("markers")) return;
    for (const auto& marker : extras.Get("markers").Get<tinygltf::Value::Array>()) {
      Require(marker.Has("time") && marker.Has("name"), "a marker has no time or no name");
      clip.markers.push_back({Number(marker, "time", 0), marker.Get("name").Get<std::string>()});
    }
  }

  const tinygltf::Model& file_;
  ModelData model_;
  std::vector<int> place_;  // of each of the file's nodes among ours
  // From a primitive's index list and attributes to its mesh's number in `model_`.
  std::map<std::pair<int, std::map<std::string, int>>, int> mesh_of_;
};

}  // namespace

std::optional<ModelData> DecodeGlb(std::string_view bytes, std::string_view name) {
  try {
    tinygltf::TinyGLTF codec;
    codec.SetImageLoader([](auto...) { return true; },
                         nullptr);  // `Reader` decodes them, with bounds checked
    tinygltf::Model file;
    std::string error, warning;
    const bool parsed =
        codec.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const uint8_t*>(bytes.data()),
                                   static_cast<unsigned>(bytes.size()));
    // Only the first line of the parser's message is kept; if it has no line break, `substr` takes
    // all of it.
    Require(parsed, error.substr(0, error.find('\n')));
    return Reader(file).Read();
  } catch (const std::exception& fault) {
    Log::Error("The model {} is damaged: {}", name, fault.what());
    return std::nullopt;
  }
}

}  // namespace vornly
