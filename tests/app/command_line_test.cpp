/*
 * Runs the program in-process with made-up arguments and judges it by exit status and captured
 * text, then checks how a data folder is claimed and refused. RunWith is the shared path: it
 * builds an argv, captures both output streams and hands RunProgram a body that only answers
 * questions. The data folder test uses DataFolder directly, because the claim lasts as long as the
 * object.
 */
#include "app/command_line.h"

#include "app/data_folder.h"
#include "runtime/data/files.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using CommandLineTest = GameTest;

/// The status, and all that was printed, of a program that only answers questions.
std::pair<int, std::string> RunWith(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "game");
    // The pointers lead into the strings of `arguments`, so they are taken only after the insert
    // above, which moves those strings.
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Status 2 means no question was answered, so a mistake that slips through cannot pass for the
    // expected 1.
    const int status = RunProgram("game", static_cast<int>(argv.size()), argv.data(),
                                  [](CommandLine& line) { return line.AnswerQuestions("usage") ? 0 : 2; });
    return {status, testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr()};
}

TEST_F(CommandLineTest, AMistakeGetsOneLineAndStatusOne) {
    const std::pair<std::vector<std::string>, std::string> mistakes[] = {
        {{"--colour"}, "unknown option --colour"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--size", "10x"}, "--size takes WxH"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--content-dir", "/no/such"}, "there is no folder /no/such"},
        {{"--config", "/no/such.json"}, "/no/such.json"},
    };
    for (const auto& [arguments, message] : mistakes) {
        const auto [status, printed] = RunWith(arguments);
        EXPECT_EQ(status, 1) << message;
        EXPECT_THAT(printed, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
    }
}

TEST_F(CommandLineTest, HelpAndVersionAreAnswered) {
    EXPECT_THAT(RunWith({"--help"}), testing::Pair(0, HasSubstr("--data-dir DIR")));
    EXPECT_THAT(RunWith({"--version"}), testing::Pair(0, testing::ContainsRegex("^Tansy Brook [0-9]")));
}

TEST_F(CommandLineTest, ADataFolderMustBeWritableAndServesOneCopyAtATime) {
    const std::filesystem::path path = Options.DataFolder / "player";
    {
        // `first` holds the folder until this scope ends; only then can the same path be opened
        // again.
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    EXPECT_NO_THROW(DataFolder{path});

    // A plain file as the parent makes creation fail whatever the user's permissions.
    WriteFileAtomically(path / "file", "");
    EXPECT_THAT([&] { DataFolder below(path / "file/below"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to the data folder")));
}

} // namespace
} // namespace TansyBrook
