/*
 * Sets the hour on the weather controller and checks what follows: render settings, shader
 * globals, the time event and which conditional objects are active. The light is worked out from a
 * WeatherDef; tests of exact values bind their own before they first set an hour, and the others
 * use the shipped one. Settings and active flags can be read straight after SetHour, while
 * gathering the lamps' light and destroying an object are given frames to settle.
 */
#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "engine/render/lighting.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "rooms/weather/weather_controller.h"
#include "rooms/weather/weather_def.h"
#include "runtime/types/serializer.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// The weights add up to 1, so an even grey gives back its own channel value, and tinted colours
// can be compared by a single lightness.
float Grey(Color color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

class WeatherTest : public ServicesTest {
protected:
    static Ref<WeatherController> Weather() { return Resolve<WeatherController>(); }

    /// Settings of its own in place of the shipped ones: black at midnight, white at the end of the day.
    static void UseSettings(std::string_view json) {
        RootContainer().BindInstance(FromJson<Ref<WeatherDef>>(Json::Parse(json))).As<WeatherDef>();
    }
    static constexpr std::string_view BlackToWhite = R"({
        "DailyGradient": {"Colors": ["#000000", "#FFFFFF"]}, "MaxLightIntensity": 5,
        "Snow": {"SnowDirection": [0, -2, 0], "SnowSpread": 0.4, "SnowColor": "#EEF4FF"}})";

    static Ref<SceneObject> Conditional(int start, int end) {
        return Instantiate(fmt::format(R"({{"WeatherConditional": {{"Start": {}, "End": {}}}}})", start, end));
    }
};

TEST_F(WeatherTest, TheHourLightsTheCottagesLampsAtNightAndPutsThemOutInTheMorning) {
    const Ref<SceneObject> room = Instantiate(R"({"children": [
        {"name": "Stove", "include": "Rooms/Lamplight", "position": [1, 2, 3]},
        {"name": "Window", "include": "Rooms/Lamplight", "position": [-1, 2, 3]},
        {"name": "Sun", "include": "Rooms/Daylight"}]})");
    std::vector<float> announced;
    Resolve<IGlobalEventsService>()->Subscribe(
        GlobalEventType::InGameTimeChanged, room,
        [&](const Ref<GlobalEventData>& data) { announced.push_back(data.As<FloatGlobalEventData>()->Value); });
    const Ref<SceneObject> stove = room->Find("Stove");
    // Measures the light half a unit in front of the stove's lamp, less the light at a spot far
    // along x. Whatever falls equally on both, such as daylight, cancels out, so the result can be
    // zero in the morning while Sun is active.
    const auto lampLight = [&] {
        const SceneLights lights = SceneLights::Gather();
        return glm::length(lights.At({1, 2, 3.5f}, {0, 0, -1}) - lights.At({40, 2, 3.5f}, {0, 0, -1}));
    };

    Weather()->SetHour(23);
    RunFrames(2);
    EXPECT_TRUE(stove->ActiveInHierarchy());
    EXPECT_TRUE(room->Find("Window")->ActiveInHierarchy());
    EXPECT_GT(lampLight(), 0.3f);
    EXPECT_FALSE(room->Find("Sun")->Active());

    Weather()->SetHour(7);
    RunFrames(2);
    EXPECT_FALSE(stove->ActiveInHierarchy());
    EXPECT_FALSE(room->Find("Window")->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(lampLight(), 0);
    EXPECT_TRUE(room->Find("Sun")->Active());

    Weather()->SetHour(20);
    // No frame has run since SetHour, so the lamps are switched within the call itself.
    EXPECT_TRUE(stove->ActiveInHierarchy());
    EXPECT_THAT(announced, ElementsAre(23, 7, 20));
    EXPECT_EQ(Weather()->Hour(), 20);
}

TEST_F(WeatherTest, TheShippedDayIsLightAndItsNightDarkWithLampsSeemingBrighter) {
    Weather()->SetHour(15);
    // A copy, so that the next SetHour cannot change it under the comparison. The night's settings
    // can be a reference because no hour is set after them.
    const RenderSettings day = RenderSettings::Current();
    Weather()->SetHour(23);
    const RenderSettings& night = RenderSettings::Current();
    EXPECT_GT(Grey(day.Ambient), 0.6f);
    EXPECT_LT(Grey(night.Ambient), 0.35f);
    EXPECT_GT(night.Brightness, day.Brightness);
    EXPECT_FLOAT_EQ(night.Snow, 0);
}

TEST_F(WeatherTest, TheHourSetsTheAmbientBrightnessAndSnowOfTheRenderSettings) {
    UseSettings(BlackToWhite);
    // Held by reference, so each pass of the loop reads what its own SetHour has just written.
    const MaterialValues& globals = Shader::Globals();
    // What an hour should give with BlackToWhite. The place in the day is hour / 24 held to 0..1,
    // which on this gradient is also the grey. Brightness runs the other way, from
    // MaxLightIntensity down to 1: hour 12 is 0.5, so 5 - 0.5 * (5 - 1) = 3.
    struct Case {
        float Hour;
        float Grey;
        float Brightness;
    };
    // Past either end the gradient stops at its end, while the hour is kept as given.
    for (const auto [hour, grey, brightness] : {Case{-3, 0, 5}, Case{0, 0, 5}, Case{12, 0.5f, 3}, Case{30, 1, 1}}) {
        SCOPED_TRACE(hour);
        Weather()->SetHour(hour);
        const RenderSettings& settings = RenderSettings::Current();
        EXPECT_NEAR(Grey(settings.Ambient), grey, 0.01f);
        EXPECT_NEAR(settings.Brightness, brightness, 0.02f);
        EXPECT_NEAR(globals.Floats.at("_LightPerceptionMultiplier"), brightness, 0.02f);
        EXPECT_NEAR(globals.Colors.at("_AmbientLightColor").g, grey, 0.01f);
        EXPECT_EQ(Weather()->Hour(), hour);
    }
    EXPECT_FLOAT_EQ(RenderSettings::Current().Snow, 0.4f);
    // The direction (0, -2, 0) reaches the shader at unit length, with w left at zero.
    EXPECT_EQ(globals.Vectors.at("_SnowDirection"), Vector4(0, -1, 0, 0));
    EXPECT_FLOAT_EQ(globals.Floats.at("_SnowSpread"), 0.4f);
    EXPECT_FLOAT_EQ(globals.Colors.at("_SnowColor").r, 0xEE / 255.0f);
}

TEST_F(WeatherTest, SnowWithoutADirectionFallsNowhere) {
    UseSettings(R"({"DailyGradient": {"Colors": ["#FFFFFF"]}, "Snow": {"SnowDirection": [0, 0, 0], "SnowSpread": 1}})");
    Weather()->SetHour(12);
    // A zero vector has no unit length to be brought to, so the direction stays zero and the snow
    // is turned off although SnowSpread is 1.
    EXPECT_FLOAT_EQ(RenderSettings::Current().Snow, 0);
    EXPECT_EQ(Shader::Globals().Vectors.at("_SnowDirection"), Vector4(0));
}

TEST_F(WeatherTest, SettingsWithoutSnowOrGradientFailAndLeaveTheLightAlone) {
    for (const std::string_view json :
         {R"({"DailyGradient": {"Colors": ["#000000"]}})", R"({"Snow": {"SnowSpread": 1}})"}) {
        SCOPED_TRACE(json);
        // Each case needs fresh services, because the checks below expect the starting state:
        // white ambient light and hour 0.
        Restart();
        UseSettings(json);
        EXPECT_THROW(Weather()->SetHour(3), std::runtime_error);
        EXPECT_EQ(RenderSettings::Current().Ambient, Color::White());
        // The hour is still 0 and not 3, so a failed SetHour must throw before it stores anything.
        EXPECT_EQ(Weather()->Hour(), 0);
    }
}

TEST_F(WeatherTest, AConditionalSpanIncludesBothEndsAndMayRunPastMidnight) {
    // With the start after the end, an hour is inside if it meets either bound: 23 and 24 are at
    // least 22, 0 and 6 are at most 6, and 21.5 meets neither. The second object gives no bounds
    // and stays active at every hour tried.
    const Ref<SceneObject> night = Conditional(22, 6), always = Instantiate(R"({"WeatherConditional": {}})");
    for (const auto [hour, atNight] : std::initializer_list<std::pair<float, bool>>{
             {23, true}, {24, true}, {0, true}, {6, true}, {7, false}, {21.5f, false}, {22, true}, {12, false}}) {
        SCOPED_TRACE(hour);
        Weather()->SetHour(hour);
        EXPECT_EQ(night->Active(), atNight);
        EXPECT_TRUE(always->Active());
    }
    const Ref<SceneObject> day = Conditional(8, 18);
    // With the start before the end both bounds must hold: 7.5 is short of 8, while 18 equals the
    // end and still counts.
    Weather()->SetHour(7.5f);
    EXPECT_FALSE(day->Active());
    Weather()->SetHour(18);
    EXPECT_TRUE(day->Active());
}

// A room made again after a picture keeps to the afternoon, though its lamps' templates stand lit; before any hour is
// set, a template stands as it is.
TEST_F(WeatherTest, AConditionalMadeAfterTheHourIsSetKeepsToIt) {
    const Ref<SceneObject> early = Conditional(20, 6);
    EXPECT_TRUE(early->Active());
    Weather()->SetHour(15);
    // No SetHour follows, so the new object is judged by the hour already set: 15 is outside 20 to
    // 6 but inside 7 to 19.
    EXPECT_FALSE(Conditional(20, 6)->Active());
    EXPECT_TRUE(Conditional(7, 19)->Active());
}

TEST_F(WeatherTest, AConditionalThatIsGoneIsLeftAlone) {
    const Ref<SceneObject> lamp = Conditional(20, 6), kept = Conditional(20, 6);
    Weather()->SetHour(12);
    // At 12 both objects are inactive, so this one is destroyed while switched off. It was made
    // before the other, and the frame lets it go before 23 is set; the kept one lighting up shows
    // that the update still reaches it.
    lamp->Destroy();
    RunFrames();
    Weather()->SetHour(23);
    EXPECT_TRUE(kept->Active());
}

} // namespace
} // namespace TansyBrook
