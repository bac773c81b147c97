/*
 * Queues the jobs that turn sound recipes and tune scores into WAV files. Adding a job synthesises
 * nothing: the recipe or score path is kept in the job's `run`, which makes the samples and hands
 * the encoded files to the output when it is called.
 */
#include "bake/sound/sound_jobs.h"

#include "bake/sound/tune.h"

namespace vornly::bake {
namespace {

std::vector<std::string> WithSynthesiser(std::string input) {
  return {std::move(input), "tools/bake/sound", "src/engine/audio/effects.cpp", "src/engine/audio/biquad.h"};
}

}  // namespace

void AddSoundJob(Jobs& jobs, const std::string& source, SoundSet (*recipes)()) {
  jobs.push_back({.name = "Sounds/" + std::filesystem::path(source).stem().string(),
                  .inputs = WithSynthesiser(source),
                  .run = [recipes](Output& output) {
                    for (const auto& [name, mix] : recipes())
                      output.AddFile("Sounds/" + name + ".wav", mix.ToClip().EncodeWav());
                  }});
}

void AddTuneJobs(Jobs& jobs) {
  for (const std::string& name : ListJsonInputs("data/tunes")) {
    const std::string score = "data/tunes/" + name + ".json";
    // `name` and `score` are captured by copy, since both are gone once the loop moves on and the
    // job stays in the list.
    jobs.push_back(
        {.name = "Music/" + name, .inputs = WithSynthesiser(score), .run = [name, score](Output& output) {
           output.AddFile("Music/" + name + ".wav", PlayTune(ReadJsonInput(score)).ToClip().EncodeWav());
         }});
  }
}

}  // namespace vornly::bake
