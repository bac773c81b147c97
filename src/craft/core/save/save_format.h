#pragma once

#include "craft/core/save/player_data.h"

namespace vornly::QuarrowEngine {

/// A saved game as an MS-NRBF stream.
std::string EncodeSave(const PlayerData& data);
/// The bytes are not trusted. Throws a `nrbf::FormatError`.
std::unique_ptr<PlayerData> DecodeSave(std::string_view bytes);

}  // namespace vornly::QuarrowEngine
