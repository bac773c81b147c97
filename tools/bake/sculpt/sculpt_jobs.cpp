/*
 * Queues one job for each sculpt file of a family; when run, a job reads the file over the
 * family's base, builds the near and the far model from one `Sculptor`, and hands them to the
 * output.
 */
#include "bake/sculpt/sculpt_jobs.h"

namespace vornly::bake {
namespace {

std::string FileOf(const SculptFamily& family, const std::string& name) {
  return family.folder + "/" + name + ".json";
}

}  // namespace

Sculpt SculptFamily::Read(const std::string& name) const {
  return Sculpt::Read(ReadJsonInput(base), ReadJsonInput(FileOf(*this, name)));
}

SculptFamily Pets() { return {"data/sculpts/pet.json", "data/sculpts/animals", "Animals/"}; }

void AddSculptJobs(Jobs& jobs, const SculptFamily& family) {
  for (const std::string& name : family.Names()) {
    const std::string model = family.prefix + name;
    // Captures copies, because the job runs after this loop's `name` and perhaps the caller's
    // `family` are gone.
    const auto run = [=](Output& output) {
      const Sculpt sculpt = family.Read(name);
      const Sculptor sculptor(sculpt);
      const Sculptor::CloseUp close_up = sculptor.BuildCloseUp(family.close_up);
      output.AddModel(model, close_up.model);
      output.AddModel(model + "Far", sculptor.BuildDistant(family.distant));
      if (sculpt.fur_length > 0) output.AddPicture(model + "Fur", close_up.fur_map);
    };
    jobs.push_back({.name = model,
                    .inputs = {family.base, FileOf(family, name), "tools/bake/sculpt", kModelWriter},
                    .run = run});
  }
}

}  // namespace vornly::bake
