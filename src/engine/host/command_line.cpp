/*
 * Turns the command line into `GameOptions`, with CLI11 doing the parsing. `Parse` builds a fresh
 * parser on each call, binds the shared options to its own copy of the defaults and the extras to
 * the callers' variables, then returns that copy. A bad option surfaces as a `StartupError`,
 * whichever check found it.
 */
#include "engine/host/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/log.h"

namespace vornly {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

IVec2 ParseSize(const std::string& text) {
  IVec2 size{};
  char rest = 0;
  // `rest` catches anything after the height: 480x800 fills two fields and passes, 480x800p fills
  // three and is refused. A side out of range differs from its clamped self, as 48 does from 64.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
      size != glm::clamp(size, kSmallestSide, kLargestSide)) {
    throw CLI::ValidationError("--size", fmt::format("{} is not a size like 480x800, from {} to {}", text,
                                                     kSmallestSide, kLargestSide));
  }
  return size;
}

void AddSharedOptions(CLI::App& app, GameOptions& options) {
  static const std::map<std::string, AdsMode> kAdsModes{
      {"fill", AdsMode::Fill}, {"empty", AdsMode::Empty}, {"fail", AdsMode::Fail}, {"off", AdsMode::Off}};
  EngineOptions& engine = options.engine;

  // An empty name is refused, since `Application::Start` would take it for the user's own folder.
  app.add_option("--data-dir", engine.data_folder, "Use this data folder")
      ->type_name("DIR")
      ->check([](const std::string& folder) { return folder.empty() ? "the folder has no name" : ""; });
  app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
  app.add_option_function<std::string>(
         "--size", [&engine](const std::string& text) { engine.size = ParseSize(text); },
         "Screen size in pixels, in portrait")
      ->type_name("WxH");
  app.add_option("--seed", engine.seed, "Seed every source of chance");
  // The check runs before the callback, so `at` finds the mode.
  app.add_option_function<std::string>(
         "--ads", [&options](const std::string& mode) { options.ads = kAdsModes.at(mode); },
         "The local advert networks: serve, have nothing, fail to show, or are absent")
      ->check(CLI::IsMember(kAdsModes));
  app.add_option("--shader-level", engine.shader_level, "Report a lower level than the device has")
      ->check(CLI::Range(1, 100));
  app.add_flag("--validate", engine.validate, "Log each message of Vulkan's validation layer as an error");
}

}  // namespace

// Only the address of `value` is kept, so the variable must outlive every `Parse`. Of the two
// pointers in an `Extra`, the one that is set tells an option from a flag.
void CommandLine::Add(std::string name, std::string& value, std::string help) {
  extras_.push_back({std::move(name), std::move(help), &value, nullptr});
}

void CommandLine::AddFlag(std::string name, bool& value, std::string help) {
  extras_.push_back({std::move(name), std::move(help), nullptr, &value});
}

std::optional<GameOptions> CommandLine::Parse(int argc, const char* const* argv, GameOptions defaults) const {
  CLI::App app(description_);
  AddSharedOptions(app, defaults);
  for (const Extra& extra : extras_) {
    if (extra.flag) {
      app.add_flag(extra.name, *extra.flag, extra.help);
    } else {
      app.add_option(extra.name, *extra.value, extra.help)->required(!extra.name.starts_with('-'));
    }
  }

  try {
    // In CLI11 the call for help is itself a `ParseError`, so its handler has to come first.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", app.help());
    return std::nullopt;
  } catch (const CLI::ParseError& fault) {
    throw StartupError(fmt::format("{}. Run with --help to see the options.", fault.what()));
  }
  return defaults;
}

}  // namespace vornly
