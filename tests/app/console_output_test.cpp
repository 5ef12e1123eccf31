/*
 * Sends one run's messages through ConsoleOutput and compares its two destinations: a log file
 * that keeps them all, and a terminal that shows only a few. The previous run's log must survive
 * under its other name.
 */
#include "app/console_output.h"

#include "runtime/data/files.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using ConsoleOutputTest = GameTest;

// Rewinding is required between writing and reading one stream; `character` is an int so that EOF
// differs from every byte.
std::string Printed(std::FILE* terminal) {
    std::rewind(terminal);
    std::string text;
    for (int character; (character = std::fgetc(terminal)) != EOF;)
        text += static_cast<char>(character);
    return text;
}

TEST_F(ConsoleOutputTest, TheFileGetsEveryLineAndTheTerminalWhatThePlayerNeeds) {
    const std::filesystem::path& folder = Options.DataFolder;
    WriteFileAtomically(folder / ConsoleOutput::FileName, "the run before\n");
    std::FILE* terminal = std::tmpfile();
    {
        ConsoleOutput output(folder, terminal);
        output.Follow();
        Console::Log("[Loading] 'Task' started.\nFrame: 3");
        // Repeated on purpose: the file keeps both notices, the terminal shows one.
        for (int time = 0; time < 2; ++time)
            Console::Notice("No sound device");
        Console::Warning("late");
        Console::Error("first");
        Console::Exception(std::runtime_error("second"));
        // The error and the exception count, the warning does not.
        EXPECT_EQ(TakeErrors().size(), 2);
    }
    EXPECT_EQ(ReadFile(folder / ConsoleOutput::PreviousFileName), "the run before\n");
    const std::string kept = ReadFile(folder / ConsoleOutput::FileName);
    EXPECT_THAT(kept, testing::EndsWith("[Loading] 'Task' started.\nFrame: 3\nNo sound device\nNo sound device\n"
                                        "warning: late\nerror: first\nerror: std::runtime_error: second\n"));
    // Two errors yield a single pointer to the file; the log line and the warning stay off the
    // terminal.
    EXPECT_EQ(Printed(terminal), "No sound device\nSomething went wrong; " +
                                     (folder / ConsoleOutput::FileName).string() + " has the details.\n");
    std::fclose(terminal);
}

} // namespace
} // namespace TansyBrook
