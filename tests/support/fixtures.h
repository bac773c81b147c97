#pragma once

#include <string>

namespace vornly::testing {

/// The bytes of a file in tests/fixtures.
std::string ReadFixture(const std::string& name);

}  // namespace vornly::testing
