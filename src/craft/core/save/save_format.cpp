/*
 * Turns a game into bytes and back by the member lists in `save_schema.h`; decoding does not call
 * `FixData`, which `PlayerData::Load` does afterwards.
 */
#include "craft/core/save/save_format.h"

#include "craft/core/save/save_schema.h"
#include "services/nrbf/read.h"
#include "services/nrbf/write.h"

namespace vornly::QuarrowEngine {

std::string EncodeSave(const PlayerData& data) { return nrbf::Writer::Write(data); }

std::unique_ptr<PlayerData> DecodeSave(std::string_view bytes) {
  auto data = std::make_unique<PlayerData>();
  nrbf::Reader::Read(bytes, *data);
  return data;
}

}  // namespace vornly::QuarrowEngine
