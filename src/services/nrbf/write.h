/*
 * Turns an object and what it holds into a stream, choosing the form of each value by its type at
 * compile time. Put writes primitives, strings and value types in place; for other objects it
 * leaves a reference, and WriteObject writes the body when StreamWriter::Finish reaches it. Those
 * callbacks hold the address of the member, so the object must stay alive and unchanged until
 * Write returns. Values carry no names and are matched to their layout by order alone.
 */
#pragma once

#include <bit>

#include "services/nrbf/schema.h"
#include "services/nrbf/stream_writer.h"

namespace vornly::nrbf {

/// Walks objects as their `Schema` lists them.
class Writer {
 public:
  /// The whole stream of the graph below `root`.
  template <class T>
  static std::string Write(const T& root) {
    Writer writer(LibraryName(Schema<T>::kLibrary));
    writer.WriteObject(StreamWriter::kRootId, root);
    return writer.out_.Finish();
  }

 private:
  explicit Writer(std::string_view library) : out_(library) {}

  template <class T>
  static const Layout& LayoutOf(const T& object) {
    // Made once for each type, from whichever object comes first, as only the names and types of
    // its members are used. Being static, it outlives the writer and keeps one address, by which
    // StreamWriter knows that it has been described.
    static const Layout layout = [&] {
      Layout described{std::string(Schema<T>::kName)};
      const auto add = [&]<class Member>(const char* name, const Member&) {
        described.members.push_back({name, TypeOf<Member>()});
      };
      if constexpr (std::is_enum_v<T>) {
        add(kEnumMember, int32_t{});
      } else {
        Schema<T>::Members(add, object);
      }
      return described;
    }();
    return layout;
  }

  template <class Key>
  static const Layout& ComparerOf() {
    static const Layout layout{fmt::format("System.Collections.Generic.{}EqualityComparer`1[{}]",
                                           std::is_enum_v<Key> ? "Enum" : "Generic", TypeArgument<Key>()),
                               true};
    return layout;
  }

  template <class T>
  void Put(const T& value) {
    // float and DateTime are primitives too, so their branches must come before the general one.
    if constexpr (std::same_as<T, float>) {
      out_.PutBits(std::bit_cast<uint32_t>(value), sizeof value);
    } else if constexpr (std::same_as<T, DateTime>) {
      out_.PutBits(value.bits, sizeof value);
    } else if constexpr (IsPrimitive<T>) {
      // A negative int is widened with its sign, and only its own bytes are written: -1 gives four
      // bytes of 0xFF.
      out_.PutBits(value, sizeof value);
    } else if constexpr (std::same_as<T, std::string>) {
      out_.PutString(value);
    } else if constexpr (IsText<T> || IsPointer<T>) {
      value ? Put(*value) : out_.PutNull();
    } else if constexpr (std::is_enum_v<T>) {
      out_.BeginValue(LayoutOf(value));
      Put(static_cast<int32_t>(value));
    } else if constexpr (requires { requires Schema<T>::kIsValue; }) {
      out_.BeginValue(LayoutOf(value));
      PutMembers(value);
    } else {
      out_.PutReference([this, &value](int32_t id) { WriteObject(id, value); });
    }
  }

  template <class T>
  void PutMembers(const T& object) {
    Schema<T>::Members([this](const char*, const auto& member) { Put(member); }, object);
  }

  template <class T>
  void WriteObject(int32_t id, const T& object) {
    out_.BeginObject(id, LayoutOf(object));
    PutMembers(object);
  }

  template <class Key, class Item>
  void WriteObject(int32_t id, const Dictionary<Key, Item>& dictionary) {
    const auto system_class = [](std::string name) {
      return Type{BinaryType::SystemClass, Primitive::None, name};
    };
    static const Layout pair{
        GenericName<Key, Item>(kPairClass), true, {{"key", TypeOf<Key>()}, {"value", TypeOf<Item>()}}};
    static const Type pair_type = system_class(pair.name);
    static const Layout unused{GenericName<Key, Item>(kDictionaryClass),
                               true,
                               {{"Version", TypeOf<int32_t>()},
                                {"Comparer", system_class(ComparerOf<Key>().name)},
                                {"HashSize", TypeOf<int32_t>()}}};
    // A dictionary that was never used lacks the KeyValuePairs member altogether, and so the
    // reader can tell it from an emptied one.
    static const Layout used = [&] {
      Layout layout = unused;
      layout.members.push_back({"KeyValuePairs", system_class(pair.name + "[]")});
      return layout;
    }();

    out_.BeginObject(id, dictionary.was_used() ? used : unused);
    // From here the values must keep the order of the layout: Version, Comparer, HashSize,
    // KeyValuePairs.
    Put(dictionary.size());
    out_.PutSingleton(ComparerOf<Key>());
    // Odd and at least 3 once used: 0 entries give 3, 4 give 5, and 7 give 7.
    Put(dictionary.was_used() ? std::max(3, dictionary.size() | 1) : 0);
    if (!dictionary.was_used()) return;
    out_.PutReference([this, &dictionary](int32_t array) {
      out_.BeginArray(array, dictionary.size(), pair_type);
      for (const auto& [key, item] : dictionary) {
        out_.BeginValue(pair);
        Put(key);
        Put(item);
      }
    });
  }

  StreamWriter out_;
};

}  // namespace vornly::nrbf
