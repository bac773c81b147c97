#pragma once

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

/// Shows these words in the notice for a few seconds, in place of any notice still showing.
void ShowNotice(const std::string& text);

}  // namespace vornly
