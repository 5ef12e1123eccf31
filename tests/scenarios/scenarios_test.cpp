// Every script in this folder is a test, played on a fresh data folder. Those in sub-folders are only for including.
#include <cstdlib>
#include <fstream>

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

} // namespace
} // namespace TansyBrook
