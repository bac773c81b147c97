#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/gpu/buffer.h"
#include "engine/gpu/texture.h"

namespace vornly::Gpu {

/// A name in a shader, as a number. Made from a literal it costs nothing at run time.
struct Name {
  consteval Name(const char* text) : Name(std::string_view(text)) {}
  constexpr Name(std::string_view text) { Extend(text); }
  Name(const std::string& text) { Extend(text); }

  constexpr Name& Extend(std::string_view text) {
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3;
    return *this;
  }
  bool operator==(const Name&) const = default;

  uint64_t hash = 0xcbf29ce484222325;
};

/// What programs read, by name. Shaders give no binding numbers, and declare blocks `layout(scalar)`, which
/// packs them as C++ does.
/// - A uniform or push-constant block is set whole by its block name, or else member by member. Members that
///   nobody set are zero. A uniform block may also be given a buffer, which saves a copy for each draw.
/// - A storage block goes by the name of its first member.
/// - A `sampler2D` that nobody set is white. Anything else missing is a logged error, and nothing runs.
class Bindings {
 public:
  /// A number, vector, matrix, array or plain struct. A bool is stored in four bytes, as shaders read it.
  template <class T>
  requires std::is_trivially_copyable_v<T> Bindings& Set(Name name, const T& value) {
    static_assert(!std::is_same_v<T, double> && !std::is_same_v<T, size_t>, "shaders read 32-bit numbers");
    return SetBytes(name, std::as_bytes(std::span(&value, 1)));
  }
  Bindings& Set(Name name, bool value) { return Set(name, uint32_t{value}); }
  Bindings& SetBytes(Name name, Bytes value);
  Bindings& Set(Name name, const Buffer& buffer);
  /// Also sets its counter, as the name with "Count" after it.
  Bindings& Set(Name name, const AppendBuffer& buffer);
  /// For a sampler or a storage image.
  Bindings& Set(Name name, const Texture& texture, Sampler sampler = {});

  void Clear();

 private:
  friend struct Access;

  struct Entry {
    Name name;
    uint32_t offset = 0, size = 0, room = 0;  // in `values_`
    Buffer buffer;
    Texture texture;
    Sampler sampler;
  };

  Entry& EntryFor(Name name);

  std::vector<Entry> entries_;
  std::vector<std::byte> values_;
};

/// Searched in order, so put the most particular first: {&object, &material, &camera}. Nulls are skipped.
using BindingLayers = std::initializer_list<const Bindings*>;

}  // namespace vornly::Gpu
