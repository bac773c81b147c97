/*
 * Reads commands line by line and carries them out on the driver. `Words` splits a line and hands
 * out its words from the left; `RunLine` picks the command by the first word, and its branch takes
 * what it needs. Bad input throws a `DriveError`, to which `RunScript` adds the line's number and
 * text before the script ends there.
 */
#include "drive/script.h"

#include <charconv>
#include <iterator>
#include <sstream>

#include "drive/monkey.h"
#include "drive/targets.h"
#include "engine/audio/microphone.h"
#include "engine/core/file.h"
#include "engine/host/screen.h"

namespace vornly::drive {
namespace {

// Takes the whole word or nothing: "1.5s", "-1", "inf" and "nan" give no number.
std::optional<float> ToNumber(const std::string& word) {
  float number = 0;
  const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), number);
  const bool whole_word = fault == std::errc() && end == word.data() + word.size();
  return whole_word && std::isfinite(number) && number >= 0 ? std::optional(number) : std::nullopt;
}

/// The words of one line, taken from the left.
class Words {
 public:
  explicit Words(const std::string& line) {
    std::istringstream stream(line);
    words_.assign(std::istream_iterator<std::string>(stream), {});
  }

  bool empty() const { return next_ == words_.size(); }
  // Tells a point from a name for `tap`: "0.5 0.25" is a point, "Door 2" a name. The size is
  // compared first, which keeps the index in range.
  bool HoldsOnlyAPoint() const { return words_.size() == next_ + 2 && ToNumber(words_[next_]); }

  const std::string& Word() {
    if (empty()) throw DriveError("the line ends too soon");
    return words_[next_++];
  }
  /// All that is left, since names and paths may hold spaces.
  std::string Rest() {
    // Words are joined by single spaces, so a wider gap in the line is not kept.
    std::string rest = Word();
    while (!empty()) rest += " " + Word();
    return rest;
  }
  float Number() {
    const std::string& word = Word();
    if (const auto number = ToNumber(word)) return *number;
    throw DriveError(fmt::format("\"{}\" is not a number from 0 up", word));
  }
  Vec2 Point() {
    // The braces fix the order of the two calls, so x is taken before y. "0.5 0.25" on an 800 by
    // 600 screen is (400, 150).
    const Vec2 fraction{Number(), Number()};
    if (fraction.x > 1 || fraction.y > 1) throw DriveError("a position is two fractions, from 0 to 1");
    return fraction * Vec2(Screen::Size());
  }

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

void Until(Driver& driver, Words& words) {
  const std::string kind = words.Word();
  if (kind != "scene" && kind != "active")
    throw DriveError("say \"until scene NAME\" or \"until active NAME\"");
  const std::string name = words.Rest();
  if (!driver.Until(
          [&] { return kind == "scene" ? Scenes::ActiveName() == name : !FindActive(name).empty(); })) {
    throw DriveError(
        fmt::format("not so after {} s; the scene is \"{}\"", Driver::kPatience, Scenes::ActiveName()));
  }
}

void List(std::ostream& output) {
  for (const Target& target : ListTargets()) {
    const Vec2 fraction = target.position / Vec2(Screen::Size());
    output << fmt::format("{} {:.3f} {:.3f}\n", target.name, fraction.x, fraction.y);
  }
  // Without the flush, a program that feeds the script could wait for a list still held in the
  // buffer.
  output.flush();
}

void PressKey(Driver& driver, Words& words) {
  const std::string& name = words.Word();
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw DriveError(fmt::format("no key is named \"{}\"", name));
  driver.PressKey(*key, words.empty() ? 0 : words.Number());
}

void PlayInRoom(const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  // A file that cannot be read and bytes that do not decode both end in the one error below.
  std::optional<AudioClip> sound = bytes ? AudioClip::DecodeWav(*bytes) : std::nullopt;
  if (!sound) throw DriveError(fmt::format("cannot read {} as a WAV file", path));
  Microphone::PlayInRoom(std::move(*sound));
}

void RunLine(Driver& driver, Words words, std::ostream& output) {
  if (words.empty()) return;
  const std::string verb = words.Word();
  if (verb.starts_with('#')) return;

  if (verb == "wait") {
    driver.Wait(words.Number());
  } else if (verb == "until") {
    Until(driver, words);
  } else if (verb == "list") {
    List(output);
  } else if (verb == "tap") {
    driver.Tap(words.HoldsOnlyAPoint() ? words.Point() : ScreenPositionOf(words.Rest()));
  } else if (verb == "drag") {
    const Vec2 from = words.Point(), to = words.Point();
    driver.Drag(from, to, words.Number());
  } else if (verb == "key") {
    PressKey(driver, words);
  } else if (verb == "mic") {
    PlayInRoom(words.Rest());
  } else if (verb == "monkey") {
    RunMonkey(driver, words.Number());
  } else if (verb == "shot") {
    SaveFile(words.Rest(), driver.Shot().EncodePng());
  } else if (verb == "measure") {
    driver.figures().ForgetFrameTimes();
  } else {
    throw DriveError(fmt::format("\"{}\" is not a command", verb));
  }
  // The command has already run by now, yet spare words still end the script.
  if (!words.empty()) throw DriveError(fmt::format("\"{}\" is left over", words.Rest()));
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
  std::string line;
  // A line is read after the one before it has run, so commands can come from a live input.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      RunLine(driver, Words(line), output);
    } catch (const DriveError& fault) {
      throw DriveError(fmt::format("Line {} ({}): {}", number, line, fault.what()));
    }
  }
}

void SaveFile(const std::string& path, std::string_view bytes) {
  if (const std::error_code fault = WriteFileSafely(std::filesystem::absolute(path), bytes)) {
    throw DriveError(fmt::format("cannot write {}: {}", path, fault.message()));
  }
}

}  // namespace vornly::drive
