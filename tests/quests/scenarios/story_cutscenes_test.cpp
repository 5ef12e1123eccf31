// The story's own cutscenes, read as written: whoever speaks in the dialog panel is one of the cottage's characters
// (that their bust is in view and lit as they speak is the content check's, bust_staging.h), and every line has its
// English and Russian text; and played: the heroes' themes and props are heard as they come on, and a quest about one
// hero plays its music.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/timeline/playable_director.h"
#include "runtime/data/csv.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;

/// The side characters a dialog track binds to by its name.
const std::set<std::string, std::less<>> Speakers = {"Hedgehog", "Cat", "Dog"};

struct Clip {
    double Start = 0;
    double End = 0;
    const Json* Asset = nullptr;
};

std::vector<Clip> ClipsOf(const Json& track) {
    std::vector<Clip> clips;
    if (const Json* list = track.Find("Clips"))
        for (const Json& clip : list->AsArray()) {
            const double start = clip.At("Start").AsDouble();
            clips.push_back({start, start + clip.At("Duration").AsDouble(), &clip.At("Asset")});
        }
    return clips;
}

std::map<std::string, std::vector<std::string>> StoryTexts() {
    std::map<std::string, std::vector<std::string>> texts;
    for (const auto& row : ParseCsv(ReadFile(ProjectFolder() / "content/Texts/story.csv")))
        texts[row.front()] = row;
    return texts;
}

/// The cues that the cutscenes' "Sounds" track may name, as the cutscene kit maps them to events.
std::set<std::string, std::less<>> SoundCues() {
    std::set<std::string, std::less<>> cues;
    const Json kit = Json::Parse(ReadFile(ProjectFolder() / "content/Templates/Scenarios/Kit/Cutscene.json"));
    for (const Json& child : kit.At("children").AsArray())
        if (const Json* sounds = child.Find("SoundOnAnimation"))
            for (const Json& event : sounds->At("AnimationEvents").AsArray())
                cues.insert(event.At("Name").AsText());
    return cues;
}

/// Every cutscene of the story by its name, with its director.
std::vector<std::pair<std::string, Json>> Cutscenes() {
    std::vector<std::pair<std::string, Json>> cutscenes;
    for (const fs::directory_entry& entry : fs::directory_iterator(ProjectFolder() / "content/Templates/Scenarios")) {
        if (entry.path().extension() != ".json")
            continue;
        const Json root = Json::Parse(ReadFile(entry.path()));
        if (const Json* director = root.Find("PlayableDirector"))
            cutscenes.emplace_back(entry.path().stem(), *director);
    }
    return cutscenes;
}

TEST(StoryCutscenes, EachSpeakerIsACharacterOfTheCottageAndEachLineHasItsTexts) {
    const auto texts = StoryTexts();
    const auto cues = SoundCues();
    int soundCues = 0;
    int lines = 0;
    for (const auto& [name, director] : Cutscenes()) {
        std::vector<std::pair<std::string, Clip>> dialogs;
        for (const Json& track : director.At("Timeline").At("Tracks").AsArray()) {
            const std::string& type = track.At("$Type").AsText();
            const Json* trackName = track.Find("Name");
            for (const Clip& clip : ClipsOf(track)) {
                if (type == "DialogTrack" && clip.Asset->At("$Type").AsText() == "DialogAsset")
                    dialogs.emplace_back(trackName ? trackName->AsText() : "", clip);
                else if (type == "AnimationTrack" && trackName && trackName->AsText() == "Sounds")
                    for (const Json& event : clip.Asset->At("Clip").At("Events").AsArray()) {
                        ++soundCues;
                        EXPECT_TRUE(cues.contains(event.AsArray().back().AsText()))
                            << name << ": the sound at " << clip.Start << " s names the unknown cue "
                            << event.AsArray().back().AsText();
                    }
            }
        }
        for (const auto& [speaker, dialog] : dialogs) {
            if (!Speakers.contains(speaker)) {
                ADD_FAILURE() << name << ": the dialog at " << dialog.Start << " s is spoken by '" << speaker
                              << "', who is none of the cottage's characters";
                continue;
            }
            for (const Json& message : dialog.Asset->At("Messages").AsArray()) {
                ++lines;
                const auto text = texts.find(message.AsText());
                EXPECT_TRUE(text != texts.end() && text->second.size() == 3 && !text->second[1].empty() &&
                            !text->second[2].empty())
                    << name << ": the line '" << message.AsText() << "' lacks its English or Russian text";
            }
        }
    }
    EXPECT_GT(lines, 60) << "the story's cutscenes were not found";
    EXPECT_GT(soundCues, 5) << "no cutscene plays a hero's theme";
}

/// A cutscene away from the kitchen takes the kitchen's speakers to where its heroes stand, so that the camera and the
/// bubbles are with them; it brings them home again before it ends (a skip plays on to the end), or the next
/// cutscene's lines would come from where this one left them.
TEST(StoryCutscenes, SpeakersTakenAwayAreHomeByTheEnd) {
    int moves = 0;
    for (const auto& [name, director] : Cutscenes()) {
        const double duration = director.At("Timeline").At("Duration").AsDouble();
        for (const Json& track : director.At("Timeline").At("Tracks").AsArray()) {
            const Json* trackName = track.Find("Name");
            if (track.At("$Type").AsText() != "AnimationTrack" || !trackName || !Speakers.contains(trackName->AsText()))
                continue;
            for (const Clip& clip : ClipsOf(track)) {
                EXPECT_LE(clip.End, duration) << name << ": " << trackName->AsText() << " moves past the end";
                for (const auto& [member, keys] : clip.Asset->At("Clip").At("Tracks").AsObject()) {
                    ++moves;
                    const Json& last = keys.AsArray().back();
                    EXPECT_EQ(member.front(), '+') << name << ": " << member << " does not move from where it stands";
                    EXPECT_EQ(last.AsArray().back().AsDouble(), 0)
                        << name << ": " << trackName->AsText() << " is left away from home";
                    EXPECT_LT(clip.Start + last.AsArray().front().AsDouble(), clip.End)
                        << name << ": " << trackName->AsText() << " comes home after the clip";
                }
            }
        }
    }
    EXPECT_GT(moves, 0) << "no cutscene moves a speaker";
}

/// The room of each of the story's cutscenes: that of its quest's first slot, by the slot's name.
std::map<std::string, std::string> RoomOfCutscene() {
    std::map<std::string, std::string> rooms;
    const Json quests = Json::Parse(ReadFile(ProjectFolder() / "content/Defs/Quests.json"));
    for (const Json& quest : quests.At("Quests").AsArray()) {
        std::string room;
        std::vector<std::string> paths;
        if (const Json* prehistory = quest.Find("Prehistory"))
            paths.push_back(prehistory->AsText());
        for (const Json& scenario : quest.At("Scenarios").AsArray()) {
            paths.push_back(scenario.At("Path").AsText());
            if (const Json* slot = scenario.Find("Slot"); slot && room.empty())
                room = slot->AsText().substr(0, slot->AsText().find('_'));
        }
        for (const std::string& path : paths)
            if (!room.empty())
                rooms[path.substr(path.rfind('/') + 1)] = room;
    }
    return rooms;
}

/// The hero each of the side characters speaks for.
const std::map<std::string, std::string, std::less<>> HeroOfSpeaker = {
    {"Hedgehog", "Tansy"}, {"Cat", "Cat"}, {"Dog", "Dog"}};

/// Where the hero of a hero track stands at the time: the place of the action or walk under the play head, else of the
/// last one before it, else nowhere the cutscene says.
std::optional<double> HeroAcrossAt(const Json& track, double time) {
    std::optional<double> across;
    for (const Clip& clip : ClipsOf(track)) {
        if (clip.Start > time)
            break;
        if (const Json* offset = clip.Asset->Find("PositionOffset"))
            across = offset->AsArray().front().AsDouble();
        else if (const Json* path = clip.Asset->Find("PathData"))
            across = path->At("Points").AsArray().back().At("Offset").AsArray().front().AsDouble();
    }
    return across;
}

/// A cutscene of a quest walks those who speak in it to the room of the quest's slot, so that they are seen there as
/// they speak, rather than heard from wherever they were; only the prologue's, in the kitchen where the heroes first
/// come, may leave them where they stand.
TEST(StoryCutscenes, SpeakersStandInTheRoomOfTheirQuest) {
    const auto& heroOfSpeaker = HeroOfSpeaker;
    const auto rooms = RoomOfCutscene();
    int lines = 0;
    for (const auto& [name, director] : Cutscenes()) {
        const auto room = rooms.find(name);
        if (room == rooms.end())
            continue;
        const Json place =
            Json::Parse(ReadFile(ProjectFolder() / "content/Templates/Rooms" / (room->second + ".json")));
        const double middle = place.At("position").AsArray().front().AsDouble();
        const auto& tracks = director.At("Timeline").At("Tracks").AsArray();
        for (const Json& track : tracks) {
            const auto hero = heroOfSpeaker.find(track.At("$Type").AsText() == "DialogTrack" ? track.At("Name").AsText()
                                                                                             : std::string());
            if (hero == heroOfSpeaker.end())
                continue;
            for (const Clip& line : ClipsOf(track)) {
                ++lines;
                std::optional<double> across;
                for (const Json& heroTrack : tracks)
                    if (heroTrack.At("$Type").AsText() == "HeroControlTrack" &&
                        heroTrack.At("Hero").AsText() == hero->second)
                        across = HeroAcrossAt(heroTrack, line.Start);
                if (!across && !name.starts_with("00_"))
                    ADD_FAILURE() << name << ": " << hero->first << " speaks at " << line.Start << " s in the "
                                  << room->second << " from wherever the hero was";
                else if (across)
                    // The rooms stand side by side, 6.4 m apart.
                    EXPECT_LT(std::abs(*across - middle), 3.2)
                        << name << ": " << hero->first << " speaks at " << line.Start << " s from " << *across
                        << " m across, outside the " << room->second;
            }
        }
    }
    EXPECT_GT(lines, 100) << "the quests' cutscenes were not found";
}

/// The start of the curtain's fall, its last clip.
double CurtainFalls(const Json::Items& tracks) {
    double falls = 0;
    for (const Json& track : tracks)
        if (track.At("$Type").AsText() == "AnimationTrack" && track.At("Name").AsText() == "Curtain")
            for (const Clip& clip : ClipsOf(track))
                falls = std::max(falls, clip.Start);
    return falls;
}

/// A hero that a quest's cutscene takes over is held, walking or acting, from its first clip until the curtain falls:
/// let go in between, its own doings would walk it away from where it acts while the others still talk. The prologue's
/// heroes arrive, and may go about the kitchen.
TEST(StoryCutscenes, HeroesTakenOverStayUntilTheCurtainFalls) {
    int heroes = 0;
    for (const auto& [name, director] : Cutscenes()) {
        if (name.starts_with("00_"))
            continue;
        const auto& tracks = director.At("Timeline").At("Tracks").AsArray();
        const double falls = CurtainFalls(tracks);
        for (const Json& track : tracks) {
            if (track.At("$Type").AsText() != "HeroControlTrack")
                continue;
            ++heroes;
            std::vector<Clip> clips = ClipsOf(track);
            std::ranges::sort(clips, {}, &Clip::Start);
            double held = clips.front().End;
            for (const Clip& clip : clips) {
                EXPECT_LE(clip.Start, held + 1e-6) << name << ": " << track.At("Hero").AsText() << " is let go from "
                                                   << held << " s to " << clip.Start << " s";
                held = std::max(held, clip.End);
            }
            EXPECT_GE(held, falls - 1e-6) << name << ": " << track.At("Hero").AsText() << " is let go at " << held
                                          << " s, before the curtain falls at " << falls << " s";
        }
    }
    EXPECT_GT(heroes, 100) << "the cutscenes' heroes were not found";
}

/// From the third day on, a cutscene opens with the camera over the first who speaks, wherever the player left it, so
/// that the scene and its speaker are in sight from the first frame rather than after a glide from another room: a
/// camera clip at the start stands the rig across at the place the cutscene gives that hero for the line.
TEST(StoryCutscenes, TheWeeksCutscenesOpenOverTheirFirstSpeaker) {
    int opened = 0;
    for (const auto& [name, director] : Cutscenes()) {
        const auto& tracks = director.At("Timeline").At("Tracks").AsArray();
        std::optional<std::pair<double, std::string>> first;
        for (const Json& track : tracks)
            if (track.At("$Type").AsText() == "DialogTrack")
                for (const Clip& line : ClipsOf(track))
                    if (line.Asset->At("$Type").AsText() == "DialogAsset" && (!first || line.Start < first->first))
                        first = std::pair(line.Start, track.At("Name").AsText());
        if (!first || !HeroOfSpeaker.contains(first->second))
            continue;
        std::optional<double> across;
        for (const Json& track : tracks)
            if (track.At("$Type").AsText() == "HeroControlTrack" &&
                track.At("Hero").AsText() == HeroOfSpeaker.at(first->second))
                across = HeroAcrossAt(track, first->first);
        std::vector<double> standsAt;
        for (const Json& track : tracks)
            if (track.At("$Type").AsText() == "AnimationTrack" && track.At("Name").AsText() == "WorldCamera")
                for (const Clip& clip : ClipsOf(track))
                    if (const Json* keys = clip.Asset->At("Clip").At("Tracks").Find("LocalPosition.x")) {
                        EXPECT_EQ(clip.Start, 0)
                            << name << ": the camera is stood across only at " << clip.Start << " s";
                        for (const Json& key : keys->AsArray())
                            standsAt.push_back(key.AsArray().back().AsDouble());
                    }
        // A quest's cutscene is named after its day.
        const bool week = std::isdigit(static_cast<unsigned char>(name.front())) && std::stoi(name.substr(0, 2)) >= 3;
        if (!across) {
            EXPECT_TRUE(standsAt.empty())
                << name << ": the camera opens over " << first->second << ", whom the cutscene does not place";
            continue;
        }
        if (standsAt.empty() && !week)
            continue;
        ++opened;
        EXPECT_FALSE(standsAt.empty()) << name << " opens wherever the camera was, not over " << first->second << " at "
                                       << *across << " m";
        for (const double x : standsAt)
            EXPECT_DOUBLE_EQ(x, *across) << name << ": the camera opens at " << x << " m across, " << first->second
                                         << " speaks first from " << *across << " m";
    }
    EXPECT_GT(opened, 50) << "the week's cutscenes were not found";
}

using PlayedCutscenes = ModelTest;

/// Each cutscene posts its heroes' themes and props in order as it plays, and a cue jumped over by a skip stays silent.
/// A quest about one hero plays that hero's music while its cutscene is on, and then the music from before.
TEST_F(PlayedCutscenes, HeroesAreHeardAsTheyComeOnAndTheirQuestsPlayTheirMusic) {
    using namespace SoundIds;
    namespace Music = STATES::ST_MUSIC;
    struct Case {
        const char* Cutscene;
        double SkipTo;
        std::vector<uint32_t> Heard;
        uint32_t Music;
    };
    const std::vector<Case> cases = {
        {"00_001_Arrival_Prehistory",
         0,
         {EVENTS::MUSIC_TANSY, EVENTS::MUSIC_DOG, EVENTS::MUSIC_CAT},
         Music::STATE::MUS_META},
        {"00_001_Arrival_Prehistory", 8, {EVENTS::MUSIC_CAT}, Music::STATE::MUS_META},
        {"00_001_Arrival_1", 0, {EVENTS::MUSIC_CAT}, Music::STATE::MUS_QUEST_CAT},
        {"01_001_Table_Prehistory", 0, {EVENTS::MUSIC_DOG}, Music::STATE::MUS_QUEST_DOG},
        {"01_001_Table_2", 0, {}, Music::STATE::MUS_QUEST_DOG},
        {"02_002_Easel_Prehistory", 0, {EVENTS::MUSIC_TANSY}, Music::STATE::MUS_QUEST_TANSY},
        {"02_002_Easel_1",
         0,
         {EVENTS::CHARACTER_TANSY_EASEL, EVENTS::CHARACTER_TANSY_BRUSH, EVENTS::CHARACTER_TANSY_BRUSH},
         Music::STATE::MUS_QUEST_TANSY},
        {"03_001_Hatch_1", 0, {EVENTS::MUSIC_DOG, EVENTS::MUSIC_TANSY, EVENTS::MUSIC_CAT}, Music::STATE::MUS_QUEST_DOG},
        {"04_005_Dreams_1", 0, {}, Music::STATE::MUS_QUEST_DAY4},
        {"05_003_Board_Prehistory", 0, {EVENTS::MUSIC_DOG}, Music::STATE::MUS_QUEST_DOG},
        {"06_004_Invitations_1",
         3,
         {EVENTS::CHARACTER_TANSY_BRUSH, EVENTS::CHARACTER_TANSY_BRUSH},
         Music::STATE::MUS_QUEST_TANSY},
    };
    const std::set<uint32_t> watched = {EVENTS::MUSIC_TANSY, EVENTS::MUSIC_CAT, EVENTS::MUSIC_DOG,
                                        EVENTS::CHARACTER_TANSY_EASEL, EVENTS::CHARACTER_TANSY_BRUSH};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} from {} s", test.Cutscene, test.SkipTo));
        SoundEngine::SetState(Music::GROUP, Music::STATE::MUS_META);
        const size_t before = Audio::Current().History().size();
        const auto director =
            Template::Load(std::string("Scenarios/") + test.Cutscene)->Instantiate()->GetComponent<PlayableDirector>();
        director->Play();
        RunFrames(1);
        director->SetTime(test.SkipTo);
        RunSeconds(1.5);
        EXPECT_EQ(SoundEngine::GetState(Music::GROUP), test.Music);
        RunSeconds(director->Duration() - test.SkipTo - 1.6);
        std::vector<uint32_t> heard;
        const auto& history = Audio::Current().History();
        for (auto posted = history.begin() + static_cast<std::ptrdiff_t>(before); posted != history.end(); ++posted)
            if (watched.contains(posted->Id))
                heard.push_back(posted->Id);
        EXPECT_EQ(heard, test.Heard);
        director->Node()->Destroy();
        RunFrames(1);
        EXPECT_EQ(SoundEngine::GetState(Music::GROUP), Music::STATE::MUS_META) << "the music from before";
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace TansyBrook
