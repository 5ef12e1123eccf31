// Every command of the menu is tapped by one of the menu's scenarios (tests/scenarios/cheats*.drive and
// crash/cheats*.drive, with what they include): the whole menu's run, a family's run of its own, or a run that ends the
// game or plays another build.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <typeinfo>

#include "cheats/cheats_generator.h"
#include "cheats/commands/general_cheats.h"
#include "cheats/commands/level_cheats.h"
#include "defs/ab_tests/ab_tests_cheats.h"
#include "runtime/text/text.h"
#include "support/launched_game_test.h"

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;

/// The names a script taps, whole ("Finish Image") or by a part of them that a `~` expectation on the tapped row
/// gives ("(+1 hour)"), since some names hold the time or a live value.
struct Tapped {
    std::set<std::string> Names;
    std::set<std::string> Parts;

    bool Covers(const std::string& name) const {
        if (Names.contains(Trimmed(name)))
            return true;
        return std::ranges::any_of(Parts, [&](const std::string& part) { return name.find(part) != name.npos; });
    }
    static std::string Trimmed(std::string text) {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        while (!text.empty() && text.front() == ' ')
            text.erase(text.begin());
        return text;
    }
};

/// A script's argument as the driver reads it: a quoted text without its quotes, or the word as it stands.
std::string Unquoted(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return Tapped::Trimmed(std::string(text));
    std::string result;
    for (size_t index = 1; index + 1 < text.size(); ++index) {
        if (text[index] == '\\' && index + 2 < text.size())
            ++index;
        result += text[index];
    }
    return result;
}

constexpr std::string_view Row = "CheatWindow/List/";

/// Reads the script and those it includes, found from its folder. A tap on a row of the list counts with the last
/// expectation of that row's name before it in the same list.
void ReadTaps(const fs::path& file, Tapped& tapped, std::set<fs::path>& seen) {
    if (!seen.insert(fs::weakly_canonical(file)).second)
        return;
    std::ifstream script(file);
    ASSERT_TRUE(script) << file;
    std::map<std::string, std::pair<std::string, bool>> rows;
    std::string line;
    while (std::getline(script, line)) {
        if (line.starts_with("include ")) {
            ReadTaps(file.parent_path() / Tapped::Trimmed(line.substr(8)), tapped, seen);
            continue;
        }
        // A new menu, or another filter, lists other rows.
        if (line.starts_with("middle") || line.starts_with("type ") || line.starts_with("key ")) {
            rows.clear();
            continue;
        }
        if (line.starts_with("expect ") || line.starts_with("until ")) {
            const size_t at = line.find(Row);
            const size_t name = line.find("/Name ");
            if (at == line.npos || name == line.npos || line.find(" not ") != line.npos)
                continue;
            const std::string row = line.substr(at + Row.size(), name - at - Row.size());
            const std::string_view rest = std::string_view(line).substr(name + 6);
            if (rest.starts_with("= "))
                rows[row] = {Unquoted(rest.substr(2)), true};
            else if (rest.starts_with("~ "))
                rows[row] = {Unquoted(rest.substr(2)), false};
            continue;
        }
        if (!line.starts_with("tap "))
            continue;
        const std::string target = Tapped::Trimmed(line.substr(4));
        if (target.starts_with('"')) {
            tapped.Names.insert(Tapped::Trimmed(Unquoted(target)));
        } else if (target.starts_with(Row)) {
            const auto found = rows.find(target.substr(Row.size()));
            if (found == rows.end())
                continue;
            if (found->second.second)
                tapped.Names.insert(Tapped::Trimmed(found->second.first));
            else
                tapped.Parts.insert(found->second.first);
        }
    }
}

/// The kinds of command whose entries the content decides, one for each picture, album, test group or room: one tapped
/// entry of a kind covers the rest of it.
std::string KindOf(const ICheat& cheat) {
    if (typeid(cheat) == typeid(StartLevelCheat))
        return "picture";
    if (typeid(cheat) == typeid(ChangeAbGroupCheat))
        return "A/B group";
    if (typeid(cheat) == typeid(AddLevelsCollectionCheat))
        return "album";
    if (typeid(cheat) == typeid(SetItemsCheat) && !cheat.Name().ends_with(" in all locations"))
        return "room";
    return "";
}

/// The commands that no scenario taps yet, by a part of their names.
constexpr std::string_view Pending[] = {
    // TODO(cheats): runs of their own, as crash/cheats_crash.drive has for the crash at once: a hang ends the game
    // or holds it, and a crash later ends it wherever the script is by then.
    "Force ANR in ",
    "Force crash in 3 seconds",
    "Force crash in 5 seconds",
    // TODO(cheats): taps with what they show: the hidden interface and the cheat button that brings it back, the
    // offers' windows one after the other, the haptics that run until the game ends, the seasons closed level and
    // down, the larger fake players' rooms and the leagues' lesson.
    "Hide UI",
    "ShowAllOfferWindows",
    "Run haptics machine gun",
    "Finish league with 0",
    "Finish league with -1",
    "Add fake score for 10 players",
    "Add fake score for 20 players",
    "Add fake score for 25 players",
    "Play Tutorial: LeaguesTutorial",
    // TODO(cheats): the painting core's and the lessons' commands: the scenarios of their family tap them, and these
    // lines go once those are in.
    "Forced mechanic: ",
    "TargetRocket TR_Config_",
    "StarProgress SP_Config_",
    "Play Tutorial: Paintings_WheelOfFortune",
    "Play Tutorial: SubscriptionTutorial",
    "Load scene: Prologue",
};

bool IsPending(const std::string& name) {
    return std::ranges::any_of(Pending, [&](std::string_view part) { return name.find(part) != name.npos; });
}

/// The menu's scenarios: the whole menu's run, the runs of each family of commands on its own, and those that end the
/// game, with whatever they include.
std::vector<fs::path> MenuScenarios() {
    std::vector<fs::path> scripts;
    const fs::path scenarios = ProjectFolder() / "tests/scenarios";
    for (const fs::path& folder : {scenarios, scenarios / "crash"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const fs::path& path = entry.path();
            if (path.extension() == ".drive" && path.stem().string().starts_with("cheats"))
                scripts.push_back(path);
        }
    }
    std::ranges::sort(scripts);
    return scripts;
}

class CheatsCoverage : public LaunchedGameTest {};

TEST_F(CheatsCoverage, EveryCommandOfTheMenuIsTappedByTheMenusScenarios) {
    Tapped tapped;
    std::set<fs::path> seen;
    for (const fs::path& script : MenuScenarios())
        ReadTaps(script, tapped, seen);
    ASSERT_FALSE(tapped.Names.empty());

    LaunchToTheCottage();
    const Ref<CheatsGenerator> generator = RootContainer().Create<CheatsGenerator>();
    std::set<std::string> coveredKinds;
    std::map<std::string, std::string> kinds;
    std::vector<std::string> missing;
    for (const Ref<ICheat>& cheat : generator->GetCheats()) {
        const std::string kind = KindOf(*cheat);
        if (!kind.empty()) {
            kinds.emplace(kind, cheat->Name());
            if (tapped.Covers(cheat->Name()))
                coveredKinds.insert(kind);
            continue;
        }
        if (!tapped.Covers(cheat->Name()) && !IsPending(cheat->Name()))
            missing.push_back(cheat->Name());
    }
    for (const auto& [kind, example] : kinds) {
        if (!coveredKinds.contains(kind))
            missing.push_back("(any " + kind + ", such as \"" + example + "\")");
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "Not tapped by any scenario:\n" << Join(missing, "\n");
}

} // namespace
} // namespace TansyBrook
