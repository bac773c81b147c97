#include "engine/render/shader_globals.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <sstream>

#include "engine/resources/resources.h"

namespace vornly::ShaderGlobals {
namespace {

struct State {
  std::set<std::string, std::less<>> keywords;
  std::map<std::string, int, std::less<>> most_lod;
  std::map<std::string, std::vector<int>, std::less<>> levels;  // of each shader, highest first
};

State& Globals() {
  static State state;
  return state;
}

/// From the build's list of the shader's choices.
const std::vector<int>& LevelsOf(std::string_view shader) {
  auto& known = Globals().levels;
  if (auto found = known.find(shader); found != known.end()) return found->second;
  std::vector<int> levels;
  const std::string file = fmt::format("shaders/{}.frag", shader);
  if (Resources::Exists(file, ".keywords")) {
    std::istringstream lines(Resources::Read(file, ".keywords").value_or(""));
    for (std::string word; lines >> word;) {
      if (word.starts_with("LOD_")) levels.push_back(std::atoi(word.c_str() + 4));
    }
  }
  std::ranges::sort(levels, std::greater<>());
  return known.emplace(std::string(shader), std::move(levels)).first->second;
}

}  // namespace

void EnableKeyword(std::string_view keyword) { Globals().keywords.emplace(keyword); }

void DisableKeyword(std::string_view keyword) {
  if (auto found = Globals().keywords.find(keyword); found != Globals().keywords.end())
    Globals().keywords.erase(found);
}

bool IsKeywordEnabled(std::string_view keyword) { return Globals().keywords.contains(keyword); }

void SetMaximumLod(std::string_view shader, int lod) {
  Globals().most_lod.insert_or_assign(std::string(shader), lod);
}

int MaximumLod(std::string_view shader) {
  const auto found = Globals().most_lod.find(shader);
  return found == Globals().most_lod.end() ? INT_MAX : found->second;
}

Gpu::Keywords With(Gpu::Keywords keywords, std::string_view shader) {
  keywords.insert(keywords.end(), Globals().keywords.begin(), Globals().keywords.end());
  const int most = MaximumLod(shader);
  if (most == INT_MAX) return keywords;
  const std::vector<int>& levels = LevelsOf(shader);
  if (levels.empty()) return keywords;
  const auto fits = std::ranges::find_if(levels, [most](int level) { return level <= most; });
  keywords.push_back(fmt::format("LOD_{}", fits == levels.end() ? levels.back() : *fits));
  return keywords;
}

}  // namespace vornly::ShaderGlobals
