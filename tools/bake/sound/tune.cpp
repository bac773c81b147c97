/*
 * Turns a JSON score into one looping mix. The parts are read first, because the longest sets the
 * loop's length. Each is then played in laps to fill it, and reverb, loop and level are applied to
 * the sum, in that order.
 */
#include "bake/sound/tune.h"

namespace vornly::bake {
namespace {

constexpr float kLevel = 0.5f;

struct Part {
  Instrument instrument;
  std::string notes;
  float step, volume, pan;

  float seconds() const { return step * Mix::CountSteps(notes); }
};

Part ReadPart(const Json& json, float beat) {
  Part part{FindInstrument(json["instrument"].As<std::string>()), "", beat * json.Get("beats", 0.5f),
            json.Get("volume", 1.f), json.Get("pan", 0.f)};
  for (const Json& bar : json["bars"].items()) part.notes += bar.As<std::string>() + ' ';
  if (!part.instrument) json["instrument"].Refuse("names no instrument");
  // `PlayTune` divides by this length. The negated test also refuses NaN.
  if (!(part.seconds() > 0)) json.Refuse("takes no time");
  return part;
}

}  // namespace

Mix PlayTune(const Json& score) {
  std::vector<Part> parts;
  float length = 0;
  for (const Json& json : score["parts"].items()) {
    length = std::max(length, parts.emplace_back(ReadPart(json, 60 / score["tempo"].As<float>())).seconds());
  }

  Mix mix;
  for (const Part& part : parts) {
    // Rounding absorbs float error: 9.6 s over a 2.4 s part is 4 laps even if the quotient comes
    // out at 3.9999.
    for (int lap = 0; lap < RoundToInt(length / part.seconds()); ++lap) {
      mix.Play(lap * part.seconds(), part.instrument, part.notes, part.step, part.volume, part.pan);
    }
  }
  return mix.Through(Effects::Reverb(1.3f, score.Get("reverb", 0.2f)), 1.5f).Loop(length).Level(kLevel);
}

}  // namespace vornly::bake
