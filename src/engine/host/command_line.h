#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace vornly {

/// What the local advert networks do.
enum class AdsMode { Fill, Empty, Fail, Off };

struct GameOptions {
  EngineOptions engine;
  std::string scene;  // empty: the first scene
  AdsMode ads = AdsMode::Fill;
};

/// The options that the game and its driver share, and any that one of them adds.
class CommandLine {
 public:
  explicit CommandLine(std::string description) : description_(std::move(description)) {}

  /// `Parse` fills these in. A name without dashes is an argument that must be given.
  void Add(std::string name, std::string& value, std::string help);
  void AddFlag(std::string name, bool& value, std::string help);

  /// What no option sets stays as in `defaults`. None when only the help was wanted, and has been printed.
  /// Throws a `StartupError` for a bad option.
  std::optional<GameOptions> Parse(int argc, const char* const* argv, GameOptions defaults = {}) const;

 private:
  struct Extra {
    std::string name, help;
    std::string* value;
    bool* flag;
  };

  std::string description_;
  std::vector<Extra> extras_;
};

}  // namespace vornly
