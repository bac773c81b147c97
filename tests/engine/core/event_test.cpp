/*
 * Checks that the event and registry containers can be changed while they are being called or
 * walked. Both tests collect letters into a string, so one comparison covers who was reached, how
 * often and in what order.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include "engine/core/registry.h"

namespace vornly::testing {
namespace {

struct Member : Referent {
  explicit Member(char letter) : letter(letter) {}
  char letter;
};

TEST(EventTest, ListenersMayJoinLeaveAndDieDuringACall) {
  Event<std::string&> event;
  auto dies = std::make_unique<Member>('d');
  Member leaves('l');
  const ListenerId first = event.Add(nullptr, [&](std::string& heard) {
    heard += 'a';
    dies.reset();
    event.Remove(&leaves);
    event.Remove(first);
    // A listener added during a call waits for the next one: the first call gives "az", the second
    // "zn".
    event.Add(nullptr, [](std::string& later) { later += 'n'; });
  });
  event.Add(dies.get(), [](std::string& heard) { heard += 'd'; });
  event.Add(&leaves, [](std::string& heard) { heard += 'l'; });
  event.Add(nullptr, [](std::string& heard) { heard += 'z'; });

  std::string heard;
  event(heard);
  event(heard);
  EXPECT_EQ(heard, "azzn");
}

TEST(RegistryTest, KeepsItsOrderWhileMembersComeAndGo) {
  Registry<Member> registry;
  std::vector<std::unique_ptr<Member>> members;
  const auto join = [&](char letter) { registry.Add(members.emplace_back(new Member(letter)).get()); };
  for (char letter = 'a'; letter <= 'z'; ++letter) join(letter);

  std::string walked;
  for (const Member& member : registry) {
    walked += member.letter;
    if (member.letter != 'b') continue;
    for (int i = 2; i < 24; ++i) registry.Remove(members[i].get());
    // Destroying y must take it out of the registry, since the walk goes on from b straight to z.
    members[24].reset();
    join('!');
  }
  registry.Add(members[2].get());
  // Adding a member that is already in changes nothing: a stays first, while c, removed earlier,
  // comes back last.
  registry.Add(members[0].get());
  for (const Member& member : registry) walked += member.letter;
  EXPECT_EQ(walked, "abzabz!c");
}

}  // namespace
}  // namespace vornly::testing
