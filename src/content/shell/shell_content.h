#pragma once

#include "engine/host/command_line.h"

namespace vornly::content {

inline constexpr char kStartScene[] = "StartScene";

/// The start scene, both loading scenes, and the notice that stands in for the desktop's opener.
void RegisterShell();

/// The advert manager over the two local networks; nothing when adverts are off.
void AddAdverts(AdsMode mode);

}  // namespace vornly::content
