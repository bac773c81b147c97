/*
 * Registers render jobs that each load a baked animal, pose it partway through the "Wave" clip and
 * draw it as a square portrait.
 */
#include "bake/pet/portraits.h"

#include "bake/pictures/icons.h"
#include "bake/sculpt/sculpt_jobs.h"

namespace vornly::bake {
namespace {

void AddPortraitJob(Jobs& jobs, const std::string& name, const std::string& model, int side) {
  // Both models are read when the job runs, not while the jobs are being registered.
  AddRenderJob(jobs, name, "tools/bake/pet/portraits.cpp", {model, "Clips/Walk"}, [model, side] {
    const ModelData clips = ReadBakedModel("Clips/Walk");
    return RenderPortrait(Posed(ReadBakedModel(model), ClipNamed(clips, "Wave"), 0.7f),
                          {.size = {side, side}, .yaw = -12, .pitch = 5, .margin = 0.03f});
  });
}

}  // namespace

void AddPortraitJobs(Jobs& jobs) {
  const SculptFamily pets = Pets();
  for (const std::string& name : pets.Names())
    AddPortraitJob(jobs, "Portraits/" + name, pets.prefix + name, 320);
  // Icon themes list their sizes, and 320 is not one of them.
  AddPortraitJob(jobs, "DesktopIcon", pets.prefix + "Fox", 256);
}

}  // namespace vornly::bake
