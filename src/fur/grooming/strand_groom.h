#pragma once

#include <memory>
#include <vector>

#include "fur/records.h"

namespace vornly::fur {

/// How one strand is groomed: the record itself, as the device holds it.
using StrandGroom = StrandGroomStruct;

/// Grooms are shared between placements where a new strand inherits an old one's.
using SharedGroom = std::shared_ptr<const StrandGroom>;

}  // namespace vornly::fur
