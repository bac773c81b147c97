/*
 * Checks the JSON reader from both ends: what a parsed document keeps, and how bad input is
 * refused. Each refusal must arrive as a JsonError, and a wrong type must name the path to its
 * field.
 */
#include "engine/core/json.h"

#include <gmock/gmock.h>

namespace vornly::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(JsonTest, MembersKeepTheirOrderAndAKeyGivenTwiceKeepsItsFirstPlaceAndLastValue) {
  const Json json = Json::Parse(R"({
    "b": 1, "a": [true, {"c": "x"}, null], "b": 2.5,  // people edit these files
    "big": 18446744073709551615, "small": -9223372036854775808})");
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.members()) keys.push_back(key);
  EXPECT_THAT(keys, ::testing::ElementsAre("b", "a", "big", "small"));
  EXPECT_EQ(json["b"].As<float>(), 2.5f);
  EXPECT_EQ(json["a"].items()[1]["c"].As<std::string>(), "x");
  // 18446744073709551615 is 2^64 - 1, past a signed 64-bit integer, so it is held as a real
  // number; the small one is exactly the lowest such integer and still fits.
  EXPECT_FALSE(json["big"].is_integer());
  EXPECT_TRUE(json["small"].is_integer());
  EXPECT_EQ(Json::Parse(json.Dump()).Dump(), json.Dump());
  EXPECT_EQ(Json::Parse(R"({"a": [true, {"c": "x"}]})").Dump(), R"({"a":[true,{"c":"x"}]})");
}

TEST(JsonTest, AFaultNamesItsFieldAndTheTextIsNotTrusted) {
  const Json json = Json::Parse(R"({"costs": [{"item": "wood"}, {"item": 3}]})");
  EXPECT_THAT([&] { json["costs"].items()[1]["item"].As<std::string>(); },
              ThrowsMessage<JsonError>(HasSubstr("field costs[1].item must be a text")));
  EXPECT_THAT([] { Json::Parse(std::string(100, '[') + std::string(100, ']')); },
              ThrowsMessage<JsonError>(HasSubstr("nested too deeply")));
  // In turn: no value, an unclosed object, a trailing comma, a missing colon, text after the
  // value, and a raw control character.
  for (const char* text : {"", "{", R"({"a": 1,})", R"({"a" 1})", "[1] 2", "\"\x01\""})
    EXPECT_THROW(Json::Parse(text), JsonError) << text;
}

}  // namespace
}  // namespace vornly::testing
