#include "bake/pet/portraits.h"

#include "bake/pictures/icons.h"
#include "bake/sculpt/sculpt_jobs.h"

namespace vornly::bake {

void AddPortraitJobs(Jobs& jobs) {
  const SculptFamily pets = Pets();
  for (const std::string& name : pets.Names()) {
    const std::string model = pets.prefix + name;
    AddRenderJob(jobs, "Portraits/" + name, "tools/bake/pet/portraits.cpp", {model, "Clips/Walk"}, [model] {
      const ModelData clips = ReadBakedModel("Clips/Walk");
      return RenderPortrait(Posed(ReadBakedModel(model), ClipNamed(clips, "Wave"), 0.7f),
                            {.size = {320, 320}, .yaw = -12, .pitch = 5, .margin = 0.03f});
    });
  }
}

}  // namespace vornly::bake
