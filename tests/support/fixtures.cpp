/*
 * Reads a fixture by its path relative to the VORNLY_FIXTURES folder.
 */
#include "support/fixtures.h"

#include "engine/core/file.h"

namespace vornly::testing {

std::string ReadFixture(const std::string& name) {
  return ReadFile(std::filesystem::path(VORNLY_FIXTURES) / name).value();
}

}  // namespace vornly::testing
