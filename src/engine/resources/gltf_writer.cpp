/*
 * Turns a `ModelData` into the bytes of a binary glTF file. Constructing a `Writer` fills a
 * tinygltf model step by step, and `Bytes` then serialises it. Vertex data, keys, matrices and PNG
 * images share one buffer, which grows through `AddView`; accessors and images refer to it by
 * index. Textures, materials and nodes are written one for one and in order, so the model's own
 * indices stay valid in the file. Meshes, rotations, positions, binds and keys pass through
 * `Mirrored` on their way out.
 */
#include <tiny_gltf.h>

#include <sstream>

#include "engine/resources/gltf.h"
#include "engine/resources/gltf_space.h"

namespace vornly {
namespace {

using gltf::Mirrored;
using tinygltf::Value;

// Widens a vector to the doubles that tinygltf stores. The two pointers select the range
// constructor: a `Vec3` gives `&v.x` to `&v.x + 3`, which relies on glm keeping the components
// next to each other.
template <glm::length_t N>
std::vector<double> Numbers(glm::vec<N, float> v) {
  return {&v.x, &v.x + N};
}

class Writer {
 public:
  // The order matters: `AddNode` copies from the primitives that `AddPrimitive` made, and the
  // clips and the skin refer to nodes by index.
  explicit Writer(const ModelData& model) : model_(model) {
    file_.asset.generator = "Vornly";
    file_.buffers.emplace_back();
    file_.scenes.emplace_back();
    file_.defaultScene = 0;
    for (const Bitmap& texture : model.textures) AddTexture(texture);
    for (const auto& material : model.materials) AddMaterial(material);
    for (const MeshData& mesh : model.meshes) AddPrimitive(Mirrored(mesh));
    for (const auto& node : model.nodes) AddNode(node);
    if (!model.joints.empty()) AddSkin();
    for (const ClipData& clip : model.clips) AddClip(clip);
    // glTF does not allow a buffer of zero length, so a model that stored no bytes is written
    // without one.
    if (file_.buffers[0].data.empty()) file_.buffers.clear();
  }

  std::string Bytes() const {
    std::ostringstream out;
    tinygltf::TinyGLTF codec;
    // The images already sit in the buffer as PNG, so tinygltf has nothing to encode.
    codec.SetImageWriter(nullptr, nullptr);
    // The flags ask for no pretty printing and for the binary container instead of JSON text.
    codec.WriteGltfSceneToStream(&file_, out, false, true);
    return std::move(out).str();
  }

 private:
  // Copies bytes to the end of the buffer and returns the index of their view. The buffer is
  // padded to a multiple of 4 afterwards, which keeps the next offset aligned as glTF asks of
  // accessors. Five bytes at offset 0 get a `byteLength` of 5, but the buffer grows to 8 and the
  // next view starts there.
  int AddView(const void* bytes, size_t size) {
    auto& data = file_.buffers[0].data;
    auto& view = file_.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = size;
    data.insert(data.end(), static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
    data.resize((data.size() + 3) / 4 * 4);
    return static_cast<int>(file_.bufferViews.size()) - 1;
  }

  // The elements are stored tightly packed, exactly as they lie in memory, so `type` and
  // `component` must describe `T`. The new accessor is the last in the list on return, and callers
  // use `back()` to add its limits.
  template <class T>
  int AddAccessor(const std::vector<T>& list, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    auto& accessor = file_.accessors.emplace_back();
    accessor.bufferView = AddView(list.data(), list.size() * sizeof(T));
    accessor.type = type;
    accessor.componentType = component;
    accessor.count = list.size();
    return static_cast<int>(file_.accessors.size()) - 1;
  }

  void AddTexture(const Bitmap& texture) {
    const std::string png = texture.EncodePng();
    // Taken before the image is added, the count of images is the index that it will get.
    file_.textures.emplace_back().source = static_cast<int>(file_.images.size());
    auto& image = file_.images.emplace_back();
    image.mimeType = "image/png";
    image.bufferView = AddView(png.data(), png.size());
  }

  void AddMaterial(const ModelData::Material& material) {
    auto& out = file_.materials.emplace_back();
    out.name = material.name;
    // glTF factors are linear, so the colour is converted here and again for the emission, which
    // drops its alpha.
    out.pbrMetallicRoughness.baseColorFactor = Numbers(material.color.ToLinear());
    out.pbrMetallicRoughness.baseColorTexture.index = material.texture;
    out.pbrMetallicRoughness.metallicFactor = 0;
    // Roughness is the opposite of gloss: a gloss of 0.25 is written as 0.75.
    out.pbrMetallicRoughness.roughnessFactor = 1 - material.gloss;
    out.emissiveFactor = Numbers(Vec3(material.emission.ToLinear()));
    out.alphaMode = material.transparent ? "BLEND" : "OPAQUE";
    out.doubleSided = material.double_sided;
    // Core glTF has no field for this, so it travels in the extras, and is left out when zero.
    if (material.sway != 0) out.extras = Value(Value::Object{{"sway", Value(double{material.sway})}});
    if (!material.unlit) return;
    out.extensions[gltf::kUnlitExtension] = Value(Value::Object{});
    // Assigned and not appended, so the extension is listed once however many materials are unlit.
    file_.extensionsUsed = {gltf::kUnlitExtension};
  }

  // Stores a mesh's lists as accessors and keeps the primitive in `primitives_` under the mesh's
  // index. Nothing reaches the file's meshes until a node uses it, because the material is known
  // only there.
  void AddPrimitive(const MeshData& mesh) {
    auto& out = primitives_.emplace_back();
    out.mode = TINYGLTF_MODE_TRIANGLES;
    out.indices = AddAccessor(mesh.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    out.attributes["POSITION"] = AddAccessor(mesh.positions, TINYGLTF_TYPE_VEC3);
    const Bounds bounds = mesh.ComputeBounds();
    // glTF requires limits on positions. `back()` is still their accessor here, so no other may be
    // added in between.
    file_.accessors.back().minValues = Numbers(bounds.min);
    file_.accessors.back().maxValues = Numbers(bounds.max);
    // Empty optional lists get no attribute at all.
    if (!mesh.normals.empty()) out.attributes["NORMAL"] = AddAccessor(mesh.normals, TINYGLTF_TYPE_VEC3);
    if (!mesh.tangents.empty()) out.attributes["TANGENT"] = AddAccessor(mesh.tangents, TINYGLTF_TYPE_VEC4);
    for (const auto& [name, set] : {std::pair{"TEXCOORD_0", &mesh.uvs},
                                    {"TEXCOORD_1", &mesh.uvs1},
                                    {"TEXCOORD_2", &mesh.uvs2},
                                    {"TEXCOORD_3", &mesh.uvs3}}) {
      if (!set->empty()) out.attributes[name] = AddAccessor(*set, TINYGLTF_TYPE_VEC2);
    }

    // Colours need converting to linear floats, and glTF wants joints and weights in separate
    // accessors, so these lists are rebuilt before they are stored.
    std::vector<Vec4> colors, weights;
    std::vector<std::array<uint8_t, 4>> joints;
    for (Color color : mesh.colors) colors.push_back(color.ToLinear());
    for (const auto& influence : mesh.influences) {
      joints.push_back(influence.joints);
      weights.push_back(influence.weights);
    }
    if (!colors.empty()) out.attributes["COLOR_0"] = AddAccessor(colors, TINYGLTF_TYPE_VEC4);
    if (joints.empty()) return;
    out.attributes["JOINTS_0"] =
        AddAccessor(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    out.attributes["WEIGHTS_0"] = AddAccessor(weights, TINYGLTF_TYPE_VEC4);
  }

  void AddNode(const ModelData::Node& node) {
    // The parent is looked up before the new node is added, since adding can move the nodes in
    // memory. `at` throws if a parent does not come before its child.
    const int index = static_cast<int>(file_.nodes.size());
    (node.parent < 0 ? file_.scenes[0].nodes : file_.nodes.at(node.parent).children).push_back(index);
    auto& out = file_.nodes.emplace_back();
    const Quat rotation = Mirrored(node.rotation);
    out.name = node.name;
    out.translation = Numbers(Mirrored(node.position));
    // glTF orders a quaternion x, y, z, w; naming the parts avoids depending on how glm lays them
    // out.
    out.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    out.scale = Numbers(node.scale);
    if (node.mesh < 0) return;
    out.mesh = static_cast<int>(file_.meshes.size());
    // In glTF the material belongs to the primitive, so a node with a mesh gets a glTF mesh of its
    // own. Two nodes that show mesh 0 with materials 1 and 2 yield two meshes, but both point at
    // the same accessors and the vertices are stored once.
    file_.meshes.emplace_back().primitives.emplace_back(primitives_.at(node.mesh)).material = node.material;
    // `AddSkin` adds a single skin, and after the nodes, so its index is given here in advance.
    if (!model_.meshes[node.mesh].influences.empty()) out.skin = 0;
  }

  // Keeps the order of the model's joints, because the joint numbers in the vertex influences
  // count along this list. The matrices follow the same order.
  void AddSkin() {
    auto& skin = file_.skins.emplace_back();
    std::vector<Mat4> inverse_binds;
    for (const auto& joint : model_.joints) {
      skin.joints.push_back(joint.node);
      inverse_binds.push_back(Mirrored(joint.inverse_bind));
    }
    skin.inverseBindMatrices = AddAccessor(inverse_binds, TINYGLTF_TYPE_MAT4);
  }

  void AddTrack(const ClipData::Track& track, tinygltf::Animation& animation) {
    // Tracks name their node while glTF wants an index. With duplicate names the first node is
    // taken.
    const auto node = std::ranges::find(model_.nodes, track.node, &ModelData::Node::name);
    if (node == model_.nodes.end())
      throw std::invalid_argument("A clip moves an unknown node: " + track.node);
    auto& channel = animation.channels.emplace_back();
    channel.sampler = static_cast<int>(animation.samplers.size());
    channel.target_node = static_cast<int>(node - model_.nodes.begin());
    // The property's number picks the path, so the enum and `kTrackPaths` must keep the same
    // order.
    channel.target_path = gltf::kTrackPaths[static_cast<int>(track.property)];

    auto& sampler = animation.samplers.emplace_back();
    sampler.input = AddAccessor(track.times, TINYGLTF_TYPE_SCALAR);
    // First and last serve as the limits, which presumes ascending times. `at(0)` throws for an
    // empty track before `back()` is reached. The limits must be set before the output accessor is
    // added.
    file_.accessors.back().minValues = {track.times.at(0)};
    file_.accessors.back().maxValues = {track.times.back()};
    std::vector<Vec4> keys;
    for (Vec4 key : track.values) keys.push_back(Mirrored(key, track.property));
    // Keys are held as `Vec4` for any property, but glTF takes four numbers just for rotations;
    // the others are cut to three.
    sampler.output = track.property == ClipData::Property::Rotation
                         ? AddAccessor(keys, TINYGLTF_TYPE_VEC4)
                         : AddAccessor(std::vector<Vec3>(keys.begin(), keys.end()), TINYGLTF_TYPE_VEC3);
  }

  void AddClip(const ClipData& clip) {
    auto& out = file_.animations.emplace_back();
    out.name = clip.name;
    for (const auto& track : clip.tracks) AddTrack(track, out);
    // glTF animations have no fields for length, looping or markers, so these go in the extras.
    // Markers are left out when there are none.
    Value::Object extras{{"duration", Value(double{clip.duration})}, {"loops", Value(clip.loops)}};
    Value::Array markers;
    for (const auto& marker : clip.markers) {
      markers.emplace_back(Value::Object{{"time", Value(double{marker.time})}, {"name", Value(marker.name)}});
    }
    if (!markers.empty()) extras["markers"] = Value(std::move(markers));
    out.extras = Value(std::move(extras));
  }

  // Held by reference, so the model must outlive the writer.
  const ModelData& model_;
  tinygltf::Model file_;
  std::vector<tinygltf::Primitive> primitives_;  // one for each mesh, without a material
};

}  // namespace

// An exception from a bad track or parent passes through to the caller, and no bytes are returned.
std::string EncodeGlb(const ModelData& model) { return Writer(model).Bytes(); }

}  // namespace vornly
