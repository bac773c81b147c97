/*
 * Checks that saves survive decoding and encoding, and that malformed streams are refused with a
 * FormatError. List turns a decoded game into text, which is compared with the listings beside the
 * samples or with a second listing after a round trip. Extreme values are patched into a real
 * sample with Swap, while odd or broken streams are put together record by record with Int, Text,
 * Code and Root, and wrapped by Decode. Class descriptions are compared as well, so that what is
 * written declares the same classes and members as the sample.
 */
#include "craft/core/save/save_format.h"

#include <fmt/chrono.h>
#include <gmock/gmock.h>

#include <set>

#include "craft/core/save/save_schema.h"
#include "engine/core/file.h"
#include "services/nrbf/graph.h"
#include "support/fixtures.h"

namespace vornly::testing {
namespace {

using namespace QuarrowEngine;
using namespace nrbf;

template <class T>
std::string Word(const T& value) {
  // Has to come before the general enum case, which would take it as well. Its values are steps of
  // 5, so 15 / 5 = 3 gives "Storage".
  if constexpr (std::same_as<T, InventoryType>) {
    return std::array{"None", "Inventory", "Equipment", "Storage", "Bag"}[static_cast<int>(value) / 5];
  } else if constexpr (std::is_enum_v<T>) {
    return std::string(std::ranges::find(NamesOf<T>(), static_cast<int>(value), &EnumName::number)->name);
  } else if constexpr (std::same_as<T, DateTime>) {
    // The top two bits hold the kind of time, 2 being local, and shifting left and back clears
    // them. The rest counts ticks of 100 ns from the year 1, so dividing gives seconds, and the
    // constant is the number of seconds from there to 1970.
    const std::time_t seconds = (value.bits << 2 >> 2) / 10'000'000 - 62'135'596'800;
    return fmt::format("{:%FT%T} {}", fmt::gmtime(seconds), value.bits >> 62 == 2 ? "Local" : "other");
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else {
    // For a float this is the shortest text that reads back to the same value, so equal lines mean
    // equal numbers.
    return fmt::format("{}", value);
  }
}

/// Every value on a line of its own, as in the listings beside the sample saves.
template <class T>
std::string List(const T& value, const std::string& path = "") {
  // Recurses with a growing path: a member adds ".name", a dictionary entry "[key]". A number at
  // the root gives a line such as "day = 1". Dictionaries keep their entry order, so a changed
  // order shows as a difference too.
  std::string lines;
  if constexpr (std::same_as<T, std::string>) {
    // The quotes keep an empty text apart from a missing one, which is listed as null.
    lines = fmt::format("{} = \"{}\"\n", path, value);
  } else if constexpr (IsText<T> || IsPointer<T>) {
    lines = value ? List(*value, path) : path + " = null\n";
  } else if constexpr (IsPrimitive<T> || std::is_enum_v<T>) {
    lines = fmt::format("{} = {}\n", path, Word(value));
  } else if constexpr (IsDictionary<T>) {
    // Without this line an empty dictionary would leave no trace in the listing.
    if (value.empty()) lines = path + " = {}\n";
    for (const auto& [key, item] : value) lines += List(item, fmt::format("{}[{}]", path, Word(key)));
  } else {
    Schema<T>::Members(
        [&](const char* name, const auto& member) {
          lines += List(member, path.empty() ? name : path + "." + name);
        },
        value);
  }
  return lines;
}

/// Each class that a stream describes, with its members and their types.
std::set<std::string> ClassesOf(std::string_view bytes) {
  // A set, so the order in which a stream describes its classes, and any repeats, make no
  // difference.
  std::set<std::string> classes;
  for (const Layout& layout : Graph::Parse(bytes).layouts) {
    std::string line = fmt::format("{} {}", layout.name, layout.is_system);
    for (const auto& [name, type] : layout.members)
      line += fmt::format(" {}:{}:{}:{}", name, int(type.kind), int(type.primitive), type.class_name);
    classes.insert(line);
  }
  return classes;
}

TEST(SaveFormat, SamplesReadToTheirListedValuesAndSurviveARoundTrip) {
  for (const std::string name : {"saves/new", "saves/played"}) {
    const std::string sample = ReadFixture(name + ".quarrow"), listing = ReadFixture(name + ".txt");
    const auto data = DecodeSave(sample);
    EXPECT_EQ(List(*data), listing);
    // Run between load and save, as LoadedAndSaved does too; it must change nothing that a sample
    // lists.
    data->FixData();
    const std::string ours = EncodeSave(*data);
    EXPECT_EQ(List(*DecodeSave(ours)), listing);
    EXPECT_EQ(ClassesOf(ours), ClassesOf(sample));
  }
}

// The argument's type sets the width, so 1 gives four bytes and 2.f the four bytes of a float, in
// the machine's own byte order.
std::string Bytes(auto value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

/// A string as the stream holds it, after its length in 7-bit groups.
std::string LengthPrefixed(std::string_view text) {
  std::string bytes;
  // Low groups come first, with the high bit set while more follow: 20,000 becomes A0 9C 01. The
  // check for empty bytes makes a length of 0 still write its one byte.
  for (size_t left = text.size(); bytes.empty() || left > 0; left >>= 7)
    bytes += static_cast<char>((left & 0x7F) | (left > 0x7F ? 0x80 : 0));
  return bytes + std::string(text);
}

/// Puts `to` in place of the one `from` in the stream.
void Swap(std::string& stream, const std::string& from, const std::string& to) {
  // A pattern that occurs twice could patch the wrong value, so it has to be unique. A failed
  // ASSERT leaves just this function; the calling test runs on, already marked as failed.
  const size_t at = stream.find(from);
  ASSERT_NE(at, stream.npos) << from;
  ASSERT_EQ(stream.find(from, at + 1), stream.npos) << from;
  stream.replace(at, from.size(), to);
}

/// What a load and a save make of it.
std::string LoadedAndSaved(std::string_view stream) {
  const auto data = DecodeSave(stream);
  data->FixData();
  return List(*DecodeSave(EncodeSave(*data)));
}

// Whatever fits in a number or a text is the player's, as the other writer wrote it.
TEST(SaveFormat, ExtremeValuesComeBackUnchanged) {
  std::string stream = ReadFixture("saves/played.quarrow");
  // 19,996 letters and a character of four bytes make 20,000 bytes, so the length takes three
  // groups.
  const std::string fox = "\xF0\x9F\xA6\x8A", long_text = std::string(19'996, 'a') + fox;
  Swap(stream, Bytes(-123456789), Bytes(INT32_MIN));
  // The text before it pins down which 1 is meant, as the bytes of a small number alone could turn
  // up in many places.
  Swap(stream, LengthPrefixed("sownApple001_fruit") + Bytes(1),
       LengthPrefixed("sownApple001_fruit") + Bytes(INT32_MIN));
  Swap(stream, LengthPrefixed("builtFire001_fire") + Bytes(6.75f),
       LengthPrefixed("builtFire001_fire") + Bytes(std::numeric_limits<float>::lowest()));
  Swap(stream, Bytes(40.5f), Bytes(std::numeric_limits<float>::denorm_min()));
  Swap(stream, Bytes(8887.5f), Bytes(std::numeric_limits<float>::max()));
  // Three neighbouring floats, replaced together because a 2 or a 0 alone would not be unique.
  Swap(stream, Bytes(2.f) + Bytes(0.f) + Bytes(3.f), Bytes(1e7f) + Bytes(-1e9f) + Bytes(3.f));
  Swap(stream, LengthPrefixed("Café 森"), LengthPrefixed(long_text));
  Swap(stream, LengthPrefixed("rain"), LengthPrefixed(""));
  const std::string listing = List(*DecodeSave(stream));
  for (const std::string& value :
       std::vector<std::string>{"= -2147483648", "= -3.4028235e+38", "= 1e-45", long_text, "= \"\""})
    EXPECT_THAT(listing, ::testing::HasSubstr(value));
  EXPECT_EQ(LoadedAndSaved(stream), listing);

  // Several players and thousands of things on the ground, at the ends of their ranges.
  PlayerData many;
  for (int id : {0, 1, 2, INT32_MAX}) {
    auto& player = *(many.player_characters[id] = std::make_unique<PlayerCharacterData>());
    player.player_id = id;
    player.xp = INT32_MIN;
    player.gold = INT32_MAX;
    player.attributes[AttributeType::Health] = std::numeric_limits<float>::lowest();
    player.crafted_count[long_text] = INT32_MAX;
  }
  for (int i = 0; i < 5000; ++i) {
    const std::string uid = fmt::format("drop{}", i);
    // Even numbers get the fox as their scene, odd ones an empty text. The last coordinate is a
    // denormal float, which must not be flushed to zero.
    many.dropped_items[uid] = {{uid, i % 2 ? "" : fox, Vec3(i, -1e8f, 1e-40f)},
                               "stone",
                               INT32_MAX,
                               std::numeric_limits<float>::lowest()};
  }
  many.unique_ids[""] = 1;
  many.unique_ids["big"] = INT32_MAX;
  many.unique_ids["small"] = INT32_MIN;
  many.unique_strings["empty"] = "";
  const std::string saved = EncodeSave(many);
  // Removed after encoding: the entry under the empty key is in the saved stream but must not come
  // through the load and save, while the empty value in unique_strings must.
  many.unique_ids.Remove("");
  EXPECT_EQ(LoadedAndSaved(saved), List(many));
}

TEST(SaveFormat, RefusesEveryTruncationAndAForeignRoot) {
  const std::string sample = ReadFixture("saves/played.quarrow");
  // From no bytes at all to one short of the end, so even a stream that lacks just its last byte
  // is refused.
  for (size_t size = 0; size < sample.size(); ++size)
    ASSERT_THROW(DecodeSave(std::string_view(sample).substr(0, size)), FormatError) << size;
  EXPECT_THROW(DecodeSave(ReadFixture("saves/foreign.quarrow")), FormatError);
}

std::string Int(int32_t value) { return {reinterpret_cast<const char*>(&value), 4}; }
// Writes a single length byte, so the text must stay below 128 bytes; LengthPrefixed handles
// longer ones.
std::string Text(std::string_view text) { return static_cast<char>(text.size()) + std::string(text); }
std::string Code(auto code) { return std::string(1, static_cast<char>(code)); }

/// A saved game with one member, declared as any object, whose value comes next.
std::string Root(std::string_view member, int32_t id = 1) {
  // The fields follow in stream order: object id, class name, member count, member name, its type
  // and the library id. That 9 must match the library that Decode declares.
  return Code(Record::ClassWithMembersAndTypes) + Int(id) + Text("QuarrowEngine.PlayerData") + Int(1) +
         Text(member) + Code(BinaryType::Object) + Int(9);
}

std::unique_ptr<PlayerData> Decode(const std::string& records, int32_t root = 1) {
  // The header comes first and names the id of the root object, so the root may stand anywhere
  // among the records.
  return DecodeSave(Code(0) + Int(root) + Int(-1) + Int(1) + Int(0) + Code(Record::BinaryLibrary) + Int(9) +
                    Text("Quarrow") + records + Code(Record::MessageEnd));
}

TEST(SaveFormat, TakesRecordsInAnyOrderAndEveryKindOfArray) {
  using enum Record;
  // The first array claims 1,000,000,003 elements: a billion nulls in one record, two in another,
  // and one character. The few bytes must be enough to read it, without a step or a slot for each
  // null. The scene name sits inside the second array under id 5, and the root, coming last,
  // refers back to it.
  const std::string arrays =
      Code(ArraySingleObject) + Int(3) + Int(1'000'000'003) + Code(ObjectNullMultiple) + Int(1'000'000'000) +
      Code(ObjectNullMultiple256) + Code(2) + Code(MemberPrimitiveTyped) + Code(Primitive::Char) + "森" +
      Code(ArraySingleString) + Int(4) + Int(1) + Code(BinaryObjectString) + Int(5) + Text("Cave") +
      Code(ArraySinglePrimitive) + Int(6) + Int(2) + Code(Primitive::Int16) + Int(0);
  const auto data = Decode(arrays + Root("current_scene", 77) + Code(MemberReference) + Int(5), 77);
  EXPECT_EQ(data->current_scene, "Cave");
  // The stream has no such member, so the field keeps its default.
  EXPECT_EQ(data->day, 1);
}

TEST(SaveFormat, RefusesWhatIsMalformed) {
  using enum Record;
  std::string nested;
  // 190 arrays of one element, each holding the next, to go past the limit on nesting.
  for (int id = 10; id < 200; ++id) nested += Code(ArraySingleObject) + Int(id) + Int(1);
  // Each case pairs a part of the expected message with the records that cause it, so rewording an
  // error breaks the test. In "one id" the text claims the root's own id 1. "ends too soon"
  // promises INT32_MAX numbers with no data behind them, and "does not fit" puts two nulls into a
  // single member.
  const std::pair<std::string, std::string> cases[] = {
      {"leads nowhere", Root("filename") + Code(MemberReference) + Int(5)},
      {"day has the wrong type", Root("day") + Code(BinaryObjectString) + Int(2) + Text("3")},
      {"inventories has the wrong type", Root("inventories") + Code(MemberReference) + Int(1)},
      {"one id", Root("filename") + Code(BinaryObjectString) + Int(1) + Text("x")},
      {"never described", Root("day") + Code(ClassWithId) + Int(2) + Int(2)},
      {"ends too soon",
       Root("day") + Code(ArraySinglePrimitive) + Int(2) + Int(INT32_MAX) + Code(Primitive::Int64)},
      {"negative", Root("day") + Code(ArraySingleObject) + Int(2) + Int(-1)},
      {"does not fit", Root("filename") + Code(ObjectNullMultiple256) + Code(2)},
      {"too deeply", Root("day") + nested + Code(ObjectNull)},
  };
  for (const auto& [reason, records] : cases) {
    EXPECT_THAT([&] { Decode(records); },
                ::testing::ThrowsMessage<FormatError>(::testing::HasSubstr(reason)));
  }
}

}  // namespace

}  // namespace vornly::testing
