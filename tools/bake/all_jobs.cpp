#include "bake/all_jobs.h"

#include "bake/copies.h"

namespace vornly::bake {

Jobs AllJobs() {
  Jobs jobs;
  AddDataJobs(jobs);
  AddFontJobs(jobs);
  return jobs;
}

}  // namespace vornly::bake
