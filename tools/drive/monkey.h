#pragma once

#include "drive/driver.h"

namespace vornly::drive {

/// Taps, drags, pinches and presses keys at random, following the run's seed.
void RunMonkey(Driver& driver, float seconds);

}  // namespace vornly::drive
