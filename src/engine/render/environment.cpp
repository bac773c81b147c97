/*
 * Holds the one Environment that its callers share and may change.
 */
#include "engine/render/environment.h"

namespace vornly {

Environment& Environment::Current() {
  static Environment current;
  return current;
}

}  // namespace vornly
