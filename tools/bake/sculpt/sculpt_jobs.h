#pragma once

#include "bake/jobs/job.h"
#include "bake/sculpt/sculptor.h"

namespace vornly::bake {

/// A folder of sculpt files that share a base.
struct SculptFamily {
  std::string base;    // "data/sculpts/pet.json"
  std::string folder;  // "data/sculpts/animals"
  std::string prefix;  // of the jobs' and the models' names: "Animals/"
  Fineness close_up{8000, 1024};
  Fineness distant{1500, 512};

  std::vector<std::string> Names() const { return ListJsonInputs(folder); }
  Sculpt Read(const std::string& name) const;
};

/// The thirty animals, which share one skeleton.
SculptFamily Pets();

/// A job for each file. "Animals/Fox" makes the models "Animals/Fox" and "Animals/FoxFar" and, if it has fur,
/// the map "Animals/FoxFur".
void AddSculptJobs(Jobs& jobs, const SculptFamily& family);

}  // namespace vornly::bake
