#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/resources/bitmap.h"

// The ways out to the rest of the device. Each goes to the desktop's opener; when that cannot help, the
// template `kNoticeTemplate` shows the link or the file in its text.
namespace vornly {

inline constexpr char kNoticeTemplate[] = "Notice";

std::string StoreLink(std::string_view app_identifier);
void OpenLink(const std::string& link);

struct Offer {
  std::string chooser_title, subject, text;
  const Bitmap* image = nullptr;
};

/// Puts the image, or without one the text, in a file in the data folder and opens that.
void Share(const Offer& offer);

/// Shows these words in the notice, in place of any notice still showing, long enough to read them, across a
/// change of scene. Without the template they are only logged.
void ShowNotice(const std::string& text);
/// Tells the player what could not be read, and where the file is kept now.
void ShowKeptNotice(std::string_view what, const std::filesystem::path& kept);

}  // namespace vornly
