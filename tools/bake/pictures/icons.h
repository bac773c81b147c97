#pragma once

#include "bake/jobs/job.h"
#include "engine/render/portrait.h"

namespace vornly::bake {

/// A job that makes the picture `name` with the game's renderer. `source` is the file or folder that holds
/// the recipe, and `reads` names the jobs whose models it loads.
void AddRenderJob(Jobs& jobs, const std::string& name, const std::string& source,
                  std::vector<std::string> reads, std::function<Bitmap()> render);

/// The same for the plain case: one prop or sculpt, on a clear background.
void AddIconJob(Jobs& jobs, const std::string& name, const std::string& source, const std::string& model,
                const PortraitOptions& options = {});

/// The model as it stands at the sample of a baked clip that is next from `time`.
ModelData Posed(ModelData model, const ClipData& clip, float time);
/// Throws when the model has no such clip.
const ClipData& ClipNamed(const ModelData& model, std::string_view name);

}  // namespace vornly::bake
