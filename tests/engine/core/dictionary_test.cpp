/*
 * Checks the order a keyed container walks its entries in after some are removed in mid-walk and
 * others added.
 */
#include "engine/core/dictionary.h"

#include <gmock/gmock.h>

namespace vornly {
namespace {

TEST(Dictionary, ReusesTheEntryFreedLastAndSurvivesRemovalDuringAWalk) {
  Dictionary<char, int> dictionary;
  const auto keys = [&] {
    std::string list;
    for (const auto& entry : dictionary) list += entry.first;
    return list;
  };
  for (const char key : std::string("abcde")) dictionary[key] = key;
  for (const auto& [key, value] : dictionary) {
    if (key == 'b' || key == 'd') dictionary.Remove(key);
  }
  dictionary['a'] = 1;
  // Removing b and then d frees d's place last, so x takes it, y takes b's and z goes to the end.
  for (const char key : std::string("xyz")) dictionary[key];
  EXPECT_EQ(keys(), "aycxez");
  EXPECT_EQ(dictionary.Get('e'), 'e');
  EXPECT_EQ(dictionary.Get('x', -1), 0);
  EXPECT_FALSE(dictionary.Find('b'));
}

}  // namespace

}  // namespace vornly
