/*
 * Checks the rules for staging busts around spoken lines, read from the timeline's data without
 * playing it. Small helpers write one track for each bust or line and join them into a timeline,
 * and a table pairs such timelines with the exact sentences expected for their faults. The last
 * test sends a wrongly staged cutscene through the content check and then builds it all the same.
 */
#include <fmt/format.h>

#include "engine/assets/content_check.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_director.h"
#include "rooms/timeline/bust_staging.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using BustStaging = GameTest;

// Each call gives a track of its own, so two calls for one animal put two clips on two tracks of
// the same name, as the face change in the first case does.
std::string Bust(std::string_view who, double start, double duration, std::string_view side = "Left",
                 std::string_view face = "Calm") {
    return fmt::format(R"({{"$Type": "BustTrack", "Name": "{0}Bust", "Clips": [{{"Start": {1}, "Duration": {2},
        "Asset": {{"$Type": "BustAsset", "Position": "{3}", "Bust": {{"DataAsset": "Busts/Portraits/{0}",
        "Selected": "{4}"}}, "Background": {{"DataAsset": "Busts/Backgrounds/Panels", "Selected": "Brook"}},
        "Bubble": {{"DataAsset": "Busts/Bubbles/Bubbles", "Selected": "Talk"}}}}}}]}})",
                       who, start, duration, side, face);
}

// The track's name is the speaker, which the faults quote together with the message. With the
// default duration a line at 1 s lasts until 3 s, which decides whether a bust that comes or
// leaves at 2 s matters to it.
std::string Line(std::string_view who, double start, std::string_view side = "Left", double duration = 2) {
    return fmt::format(R"({{"$Type": "DialogTrack", "Name": "{0}", "Clips": [{{"Start": {1}, "Duration": {3},
        "Asset": {{"$Type": "DialogAsset", "Position": "{2}", "Messages": ["{0}.line"]}}}}]}})",
                       who, start, side, duration);
}

// The timeline lasts 10 s, which is where the latest clips of the cases end.
std::string Tracks(const std::vector<std::string>& tracks) {
    std::string joined;
    for (const std::string& track : tracks)
        joined += (joined.empty() ? "" : ", ") + track;
    return fmt::format(R"({{"Duration": 10, "Tracks": [{}]}})", joined);
}

// The speaker is matched to a bust by the animal, so a line of AdventureOwl is spoken by the bust
// of Owl. The bust that came last is the lit one.
TEST_F(BustStaging, EachLineHasItsSpeakersBustInViewOnItsSideAndLitWithOneBustASide) {
    struct Case {
        std::string_view Name;
        std::vector<std::string> Tracks;
        // The complete list in the order reported; an empty one means that the staging is
        // accepted.
        std::vector<std::string> Faults;
    };
    // The times decide each case. In the first, the owl comes at 8.6 s, just after the dog's line
    // ends at 8.5 s, and so takes no light from it. The cat that comes at 2 s takes the light from
    // a line running from 1 to 3 s, although it was not there when the line began. A clip with an
    // unknown face counts as no bust at all, so that one mistake gives two faults: the clip's own
    // and that of the line left without its speaker.
    const Case cases[] = {
        {"turns taken on both sides, a face changed within a line, a line on neither side and the owl's",
         {Bust("Hedgehog", 0.3, 3), Bust("Hedgehog", 1.9, 1.4, "Left", "Happy"), Bust("Cat", 3.3, 3, "Right"),
          Bust("Dog", 6.3, 3.7), Bust("Owl", 8.6, 1.4, "Right"), Line("Hedgehog", 0.8), Line("Cat", 3.5, "Right"),
          Line("Dog", 6.5, "None"), Line("AdventureOwl", 8.7, "Right", 1.2)},
         {}},
        {"a second bust on a side",
         {Bust("Hedgehog", 0.3, 6), Bust("Dog", 3, 3.3), Line("Dog", 3.5)},
         {"the bust of Dog comes to the left at 3 s while the bust of Hedgehog stands there until 6.3 s"}},
        {"the other's bust on the speaker's side",
         {Bust("Hedgehog", 0, 6), Bust("Dog", 0, 6, "Right"), Line("Dog", 1)},
         {"Dog says 'Dog.line' at 1 s on the left, where the bust of Hedgehog stands"}},
        {"the other side's bust lit",
         {Bust("Hedgehog", 0, 6), Bust("Cat", 2, 4, "Right"), Line("Hedgehog", 3)},
         {"Hedgehog says 'Hedgehog.line' at 3 s with the bust of Cat lit"}},
        {"a bust that comes during the line takes the light",
         {Bust("Hedgehog", 0, 6), Bust("Cat", 2, 4, "Right"), Line("Hedgehog", 1)},
         {"Hedgehog says 'Hedgehog.line' at 1 s with the bust of Cat lit"}},
        {"the speaker's bust leaves before the line ends",
         {Bust("Hedgehog", 0, 2), Line("Hedgehog", 1)},
         {"Hedgehog says 'Hedgehog.line' at 1 s on the left, where no bust of theirs stands"}},
        {"two busts come at once",
         {Bust("Owl", 1, 3, "Right"), Bust("Hedgehog", 1, 3), Line("AdventureHedgehog", 1.2)},
         {"AdventureHedgehog says 'AdventureHedgehog.line' at 1.2 s as the bust of Owl and the bust of Hedgehog "
          "come at once, which leaves the lit one to chance"}},
        {"a face the set lacks shows no bust",
         {Bust("Hedgehog", 0.3, 6), Bust("Dog", 3, 3.3, "Left", "Sulky"), Line("Dog", 3.5)},
         {"the bust clip at 3 s shows 'Sulky', which 'Dog' lacks",
          "Dog says 'Dog.line' at 3.5 s on the left, where the bust of Hedgehog stands"}},
        {"a speaker no bust portrays",
         {Bust("Hedgehog", 0, 6), Line("Rabbit", 1)},
         {"Rabbit says 'Rabbit.line' at 1 s, and no bust of the cutscene is theirs"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const auto timeline = New<Engine::TimelineAsset>("Staged", Json::Parse(Tracks(test.Tracks)));
        // Whole lists are compared, so a fault too many fails the case just as a missing one does.
        EXPECT_EQ(BustStagingFaults(*timeline), test.Faults);
    }
}

TEST_F(BustStaging, TheContentCheckRefusesACutsceneStagedWrongWhichStillPlays) {
    const std::string cutscene = fmt::format(R"({{"PlayableDirector": {{"Timeline": {}}}}})",
                                             Tracks({Bust("Hedgehog", 0.3, 6), Bust("Dog", 3, 3.3), Line("Dog", 3.5)}));
    WriteContent("Templates/Scenarios/Staged.json", cutscene);
    // Both parts have to stand in the same finding: the template's path and the fault. Other
    // findings in the content do not disturb the test.
    EXPECT_THAT(ContentCheck::Run(),
                testing::Contains(AllOf(HasSubstr("Scenarios/Staged"),
                                        HasSubstr("the bust of Dog comes to the left at 3 s while the bust of "
                                                  "Hedgehog stands there until 6.3 s"))));
    // Built from the same text, the cutscene keeps its three tracks, two of busts and one of
    // dialog, and nothing is logged as an error: the fault is a finding of the check and does not
    // stop the loading.
    const auto director = Instantiate(cutscene)->GetComponent<PlayableDirector>();
    EXPECT_EQ(director->Timeline()->Tracks.size(), 3u);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
