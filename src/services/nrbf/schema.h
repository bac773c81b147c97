#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/dictionary.h"
#include "services/nrbf/format.h"

namespace vornly::nrbf {

/// Specialise it for each class and enumeration of a graph, with:
/// - `kName` and `kLibrary`, as the stream names them (one library to a graph);
/// - `kIsValue`, true for what is written in place rather than referred to;
/// - for a class, `Members(visit, object)`, which calls `visit("name", object.member)` in order.
/// A member may also be a bool, int, float, `DateTime`, string, optional string, `Dictionary` or
/// `unique_ptr`.
template <class T>
struct Schema;

template <class T>
inline constexpr Primitive kPrimitiveOf = std::same_as<T, bool>       ? Primitive::Boolean
                                          : std::same_as<T, int32_t>  ? Primitive::Int32
                                          : std::same_as<T, float>    ? Primitive::Single
                                          : std::same_as<T, DateTime> ? Primitive::DateTime
                                                                      : Primitive::None;

template <class T>
concept IsPrimitive = kPrimitiveOf<T>
!= Primitive::None;
template <class T>
concept IsText = std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>;
template <class T>
concept IsPointer = std::same_as<T, std::unique_ptr<typename T::element_type>>;
template <class T>
concept IsDictionary =
    std::same_as<T, Dictionary<typename T::Entry::first_type, typename T::Entry::second_type>>;

inline constexpr char kEnumMember[] = "value__";
inline constexpr std::string_view kDictionaryClass = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair`2";

inline std::string LibraryName(std::string_view short_name) {
  return fmt::format("{}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", short_name);
}

/// As it stands in the name of a generic class.
template <class T>
std::string TypeArgument() {
  if constexpr (IsPointer<T>) {
    return TypeArgument<typename T::element_type>();
  } else if constexpr (IsPrimitive<T> || IsText<T>) {
    const char* name = IsText<T>                  ? "String"
                       : std::same_as<T, bool>    ? "Boolean"
                       : std::same_as<T, int32_t> ? "Int32"
                       : std::same_as<T, float>   ? "Single"
                                                  : "DateTime";
    return fmt::format(
        "[System.{}, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]", name);
  } else {
    return fmt::format("[{}, {}]", Schema<T>::kName, LibraryName(Schema<T>::kLibrary));
  }
}

template <class Key, class Item>
std::string GenericName(std::string_view name) {
  return fmt::format("{}[{},{}]", name, TypeArgument<Key>(), TypeArgument<Item>());
}

template <class T>
Type TypeOf() {
  if constexpr (IsPrimitive<T>) {
    return {BinaryType::Primitive, kPrimitiveOf<T>};
  } else if constexpr (IsText<T>) {
    return {BinaryType::String};
  } else if constexpr (IsPointer<T>) {
    return TypeOf<typename T::element_type>();
  } else if constexpr (IsDictionary<T>) {
    using Entry = typename T::Entry;
    return {BinaryType::SystemClass, Primitive::None,
            GenericName<typename Entry::first_type, typename Entry::second_type>(kDictionaryClass)};
  } else {
    return {BinaryType::Class, Primitive::None, std::string(Schema<T>::kName)};
  }
}

}  // namespace vornly::nrbf
