// The story's own cutscenes, read as written: whoever speaks in the dialog panel is one of the cottage's characters,
// whose bust is up when the line comes, and every line has its English and Russian text.
#include <map>

#include "runtime/data/csv.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;

/// The side characters a dialog track binds to by its name, and the portraits of each.
const std::map<std::string, std::string, std::less<>> PortraitBySpeaker = {
    {"Hedgehog", "Busts/Portraits/Hedgehog"}, {"Cat", "Busts/Portraits/Cat"}, {"Dog", "Busts/Portraits/Dog"}};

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

TEST(StoryCutscenes, EachSpeakerHasABustAndEachLineItsTexts) {
    const auto texts = StoryTexts();
    int lines = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(ProjectFolder() / "content/Templates/Scenarios")) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string name = entry.path().stem();
        const Json root = Json::Parse(ReadFile(entry.path()));
        const Json* director = root.Find("PlayableDirector");
        if (!director)
            continue;
        std::vector<std::pair<std::string, Clip>> busts;
        std::vector<std::pair<std::string, Clip>> dialogs;
        for (const Json& track : director->At("Timeline").At("Tracks").AsArray()) {
            const std::string& type = track.At("$Type").AsText();
            const Json* trackName = track.Find("Name");
            for (const Clip& clip : ClipsOf(track)) {
                if (type == "BustTrack")
                    busts.emplace_back(clip.Asset->At("Bust").At("DataAsset").AsText(), clip);
                else if (type == "DialogTrack" && clip.Asset->At("$Type").AsText() == "DialogAsset")
                    dialogs.emplace_back(trackName ? trackName->AsText() : "", clip);
            }
        }
        for (const auto& [speaker, dialog] : dialogs) {
            const auto portrait = PortraitBySpeaker.find(speaker);
            if (portrait == PortraitBySpeaker.end()) {
                ADD_FAILURE() << name << ": the dialog at " << dialog.Start << " s is spoken by '" << speaker
                              << "', who is none of the cottage's characters";
                continue;
            }
            EXPECT_TRUE(std::ranges::any_of(busts,
                                            [&](const auto& bust) {
                                                return bust.first == portrait->second &&
                                                       bust.second.Start <= dialog.Start &&
                                                       dialog.Start < bust.second.End;
                                            }))
                << name << ": " << speaker << " speaks at " << dialog.Start << " s with no bust of theirs up";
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
}

} // namespace
} // namespace TansyBrook
