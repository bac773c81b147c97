/*
 * Drives the weather panel and the time slider through taps and set values, and reads the outcome
 * from the sky, the panel's toggles and the stored settings. Start may write a settings file
 * before the game is launched, which is how a test begins from an earlier choice. The sky and the
 * panel are shared by all steps of a test, so each step builds on the state that the one before it
 * left.
 */
#include <fstream>

#include "app/panels/ui_weather.h"
#include "engine/host/settings.h"
#include "engine/scene/find.h"
#include "plays/play_test.h"
#include "services/sky/sky.h"

namespace vornly::testing {
namespace {

using namespace app;

class WeatherTest : public PlayTest {
 protected:
  void Start(std::string_view settings = "") {
    // The file has to exist before Launch, since the game takes its stored settings from the data
    // folder as it starts. With no text given nothing is written, and the game starts as if for
    // the first time.
    if (!settings.empty()) std::ofstream(data_folder.path() / "settings.json") << settings;
    Launch("MainScene");
    Wait(1.5f);
  }
  static Sky& TheSky() { return *Sky::Instance; }
  static UIWeather& Panel() { return *FindInScene<UIWeather>(); }
};

TEST_F(WeatherTest, AtFirstTheWeatherIsClearAndChangesByItself) {
  Start();
  EXPECT_EQ(TheSky().weather(), 0);
  EXPECT_TRUE(TheSky().auto_weather());
  // Weather that comes by itself is not stored; only a choice made by the player is.
  EXPECT_FALSE(Settings::Has("WeatherID"));
  EXPECT_GE(TheSky().time_of_day(), 6);
  EXPECT_LE(TheSky().time_of_day(), 18.1f);
}

TEST_F(WeatherTest, ChoicesAreRememberedAndSnowBringsAWhiteWinterUntilTheWeatherIsLeftToChance) {
  Start();
  Play("tap Weather\ntap Cloudy");
  const int cloudy = Settings::GetInt("WeatherID");
  EXPECT_TRUE(cloudy >= 1 && cloudy <= 4) << cloudy;
  EXPECT_FALSE(TheSky().auto_weather());
  Play("tap WeatherPanel/Close\ntap Weather");
  // The panel was closed and opened again, so the toggle shows that the choice is restored from
  // what is kept.
  EXPECT_TRUE(Panel().WeatherToggles[1]->is_on());

  Play("tap Snow");
  EXPECT_EQ(TheSky().season(), Season::Winter);
  Play("tap Auto");
  EXPECT_EQ(Settings::GetInt("WeatherID"), 11);
  EXPECT_TRUE(TheSky().auto_weather());
  Play("tap Rain");
  EXPECT_EQ(TheSky().season(), Season::Spring);
  // Choosing rain after Auto has to end the winter that the snow brought, as well as change the
  // weather.
  EXPECT_EQ(TheSky().weather(), 6);
}

TEST_F(WeatherTest, TheSliderSetsTheHourAndShowsItsPeriod) {
  Start();
  Play("tap Time");
  Panel().sliderTime->SetValue(0);
  // The slider does not go down to 0 but stops at 0.01 of the day, and 0.01 * 24 gives the 0.24
  // hours below.
  EXPECT_FLOAT_EQ(Panel().sliderTime->value(), 0.01f);
  EXPECT_NEAR(TheSky().time_of_day(), 0.24f, 0.01f);
  EXPECT_EQ(Panel().ImageBack->icon, "nights_stay");
  EXPECT_TRUE(Panel().TimeToggles[3]->is_on());
  Play("tap Midday");
  EXPECT_NEAR(TheSky().time_of_day(), 11, 0.05f);
  EXPECT_TRUE(Panel().TimeToggles[1]->is_on());
  EXPECT_LT(TheSky().Night(), 0.01f);
}

TEST_F(WeatherTest, SnowStopsWithItsWeather) {
  Start();
  const auto& snow = *Ref(TheSky().object().FindChild("Weather")->FindChild("Snow"))->Get<ParticleSystem>();
  for (const char* next : {"Clear", "Stormy"}) {
    Play("tap Weather\ntap Snow\ntap WeatherPanel/Close\nwait 6");
    // Without fallen flakes to begin with, the empty list at the end would prove nothing.
    ASSERT_FALSE(snow.particles().empty());
    Play(fmt::format("tap Weather\ntap {}\ntap WeatherPanel/Close", next));
    Wait(1);
    EXPECT_EQ(TheSky().season(), Season::Spring) << next;
    EXPECT_LT(snow.tint.a, 1) << "what has fallen fades at once";
    Wait(4);
    EXPECT_TRUE(snow.particles().empty()) << next;
  }
}

TEST_F(WeatherTest, EachPeriodOfTheDayLooksLikeIt) {
  Start();
  Play("tap Time");
  struct Case {
    float hour;
    int period;
    bool night;
  };
  // The hours sit on both sides of the changes: 5 is still period 3 and 6 is period 0, while 19 is
  // period 2 and 20 is period 3 again. Night is counted from half strength.
  for (const auto& [hour, period, night] :
       {Case{3, 3, true}, Case{5, 3, true}, Case{6, 0, false}, Case{11, 1, false}, Case{15, 2, false},
        Case{19, 2, false}, Case{20, 3, true}, Case{23, 3, true}}) {
    Panel().sliderTime->SetValue(hour / 24);
    EXPECT_TRUE(Panel().TimeToggles[period]->is_on()) << hour;
    EXPECT_EQ(TheSky().Night() > 0.5f, night) << hour << " " << TheSky().Night();
  }
}

TEST_F(WeatherTest, AStoredWeatherOutOfRangeCrashesNothing) {
  Start(R"({"WeatherID": 42, "IsAutoWeather": 1})");
  EXPECT_EQ(TheSky().weather(), 0);
  // The stored value is replaced by weather 0, and the message about it comes once, not at each
  // update.
  EXPECT_EQ(log.Count("The stored weather 42"), 1);
}

}  // namespace
}  // namespace vornly::testing
