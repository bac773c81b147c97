#include <cstdlib>

#include "craft/core/save/save_format.h"

// Any bytes are either refused, or give a game that can be mended, written and read again.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  using namespace vornly::QuarrowEngine;
  std::unique_ptr<PlayerData> data;
  try {
    data = DecodeSave({bytes, size});
  } catch (const vornly::nrbf::FormatError&) {
    return 0;
  }
  data->FixData();
  const std::string written = EncodeSave(*data);
  if (EncodeSave(*DecodeSave(written)) != written) std::abort();
  return 0;
}
