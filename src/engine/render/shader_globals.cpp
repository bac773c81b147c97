/*
 * Keeps one process-wide set of enabled keywords and one level limit per shader, and merges them
 * into a keyword list on request. `With` is where the two meet: it filters the set through the
 * words that the shader's `.keywords` resources list, then turns the limit into a single `LOD_`
 * word. Those word lists are read on first use and kept, so later calls read no resources.
 */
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
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> offered;  // by each shader
};

State& Globals() {
  static State state;
  return state;
}

/// The words of the build's lists of the shader's choices, for both of its stages.
const std::set<std::string, std::less<>>& OfferedBy(std::string_view shader) {
  // A shader without any list is stored as an empty set, so its resources are not looked for
  // again.
  auto& known = Globals().offered;
  if (auto found = known.find(shader); found != known.end()) return found->second;
  std::set<std::string, std::less<>> words;
  for (const char* stage : {"vert", "frag"}) {
    const std::string file = fmt::format("shaders/{}.{}", shader, stage);
    if (!Resources::Exists(file, ".keywords")) continue;
    std::istringstream lines(Resources::Read(file, ".keywords").value_or(""));
    for (std::string word; lines >> word;) words.insert(word);
  }
  return known.emplace(std::string(shader), std::move(words)).first->second;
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
  const auto& offered = OfferedBy(shader);
  // Only what the shader offers, so that a global keyword changes no other program.
  for (const std::string& keyword : Globals().keywords) {
    if (offered.contains(keyword)) keywords.push_back(keyword);
  }
  const int most = MaximumLod(shader);
  // Without a limit no level word is added at all.
  if (most == INT_MAX) return keywords;
  std::vector<int> levels;
  for (const std::string& word : offered) {
    if (word.starts_with("LOD_")) levels.push_back(std::atoi(word.c_str() + 4));
  }
  if (levels.empty()) return keywords;
  // The set orders words as text, which puts LOD_1000 before LOD_300, so the levels are sorted
  // again as numbers. With 500, 300 and 100, a limit of 400 finds 300, and a limit of 50 finds
  // none and takes the last, 100.
  std::ranges::sort(levels, std::greater<>());
  const auto fits = std::ranges::find_if(levels, [most](int level) { return level <= most; });
  keywords.push_back(fmt::format("LOD_{}", fits == levels.end() ? levels.back() : *fits));
  return keywords;
}

}  // namespace vornly::ShaderGlobals
