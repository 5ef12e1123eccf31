// Every script in this folder is a test, played on a fresh data folder. Those in sub-folders are only for including.
// The driving page's first example is played the same way, as the page shows it.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/launch.h"
#include "drive/driver.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(ProjectFolder() / "tests/scenarios")) {
        if (entry.path().extension() == ".drive")
            names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

using Scenario = testing::TestWithParam<std::string>;

TEST_P(Scenario, Plays) {
    const fs::path file = ProjectFolder() / "tests/scenarios" / (GetParam() + ".drive");
    const TempFolder data;
    CommandLine commandLine;
    Driver::ApplyScriptOptions(file, commandLine);
    commandLine.Options.DataFolder = data.Path();
    commandLine.Options.PrintConsole = std::getenv("TANSYBROOK_TEST_CONSOLE") != nullptr;

    std::string lastAnswer;
    std::ifstream script(file);
    Driver driver(commandLine.Options, LaunchGame, [&](const Json& answer) { lastAnswer = answer.Dump(); });
    EXPECT_TRUE(driver.Play(script, file)) << lastAnswer;
}

INSTANTIATE_TEST_SUITE_P(, Scenario, testing::ValuesIn(ScenarioNames()), [](const auto& test) { return test.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);

/// The lines of the page's first indented block, which begins after a blank line, without their indent.
std::string FirstIndentedBlock(const fs::path& page) {
    std::ifstream in(page);
    std::string line, block;
    bool afterBlank = false;
    while (std::getline(in, line)) {
        const bool indented = line.starts_with("    ");
        if (!block.empty() && !indented)
            break;
        if (indented && (afterBlank || !block.empty()))
            block += line.substr(4) + "\n";
        afterBlank = line.empty();
    }
    return block;
}

TEST(DrivingPage, ItsFirstExamplePlaysAsWrittenOnANewDataFolder) {
    const fs::path page = ProjectFolder() / "docs/driving.md";
    const std::string example = FirstIndentedBlock(page);
    ASSERT_THAT(example, testing::HasSubstr("\nshot ")) << "the example ends with a shot";
    const TempFolder data;
    const TempFolder here;
    CommandLine commandLine;
    commandLine.Options.DataFolder = data.Path();
    commandLine.Options.PrintConsole = std::getenv("TANSYBROOK_TEST_CONSOLE") != nullptr;

    // The page runs it from a folder of the reader's, where its shot lands.
    const fs::path before = fs::current_path();
    fs::current_path(here.Path());
    std::string lastAnswer;
    std::istringstream script(example);
    bool played = false;
    {
        Driver driver(commandLine.Options, LaunchGame, [&](const Json& answer) { lastAnswer = answer.Dump(); });
        played = driver.Play(script, page);
    }
    fs::current_path(before);
    EXPECT_TRUE(played) << lastAnswer;
    EXPECT_FALSE(fs::is_empty(here.Path())) << "the shot was saved";
}

} // namespace
} // namespace TansyBrook
