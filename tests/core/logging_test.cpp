/*
 * Follows log messages from the Log and Console calls into log.txt, through the services and
 * through a FileLogWriter made by hand. The writer holds messages in memory and saves them at
 * quit, past a pending limit or by autosave, so the tests compare what Read returns with what is
 * on disk.
 */
#include <thread>

#include "core/logging/file_log_writer.h"
#include "core/logging/log.h"
#include "runtime/data/files.h"
#include "support/services_test.h"
#include "support/temp_folder.h"

namespace TansyBrook {
namespace {

using LoggingTest = ServicesTest;

TEST_F(LoggingTest, KeepsWhatMattersFromAnyThreadAndWritesItOutAtQuit) {
    Log::Trace("chatter");
    Log::Warning("chatter");
    Log::TraceImportant("started");
    Log::Error("broke");
    std::jthread([] { Console::Error("elsewhere"); }).join();
    Game::Current().Quit();

    const std::string file = ReadFile(Options.DataFolder / "log.txt");
    // An ordinary error appears twice, plain and then with a time; the Console error from the
    // other thread appears once, plain.
    EXPECT_THAT(file, testing::MatchesRegex("[0-9/ :]+: started\nbroke\n[0-9/ :]+: broke\nelsewhere\n"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
    Restart();
    EXPECT_EQ(Resolve<ILogWriter>()->Read(), file);
}

TEST_F(LoggingTest, AnUnimportantErrorAndAGuardedOneAreKeptWithoutATime) {
    Log::Error("plain", LogMessageImportance::Low);
    EXPECT_FALSE(Log::Guard([] { throw std::invalid_argument("bad"); }));
    EXPECT_TRUE(Log::Guard([] {}));
    Game::Current().Quit();

    EXPECT_EQ(ReadFile(Options.DataFolder / "log.txt"), "plain\nstd::invalid_argument: bad\n");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

TEST_F(LoggingTest, TheFileRollsByWholeCharactersAndIsSavedPastThePendingLimit) {
    const TempFolder folder;
    folder.Write("log.txt", "a\r\nb");
    // The 8 counts characters, not bytes: the final text is 8 characters but 9 bytes in UTF-8, and
    // the cut may fall inside a line. The 2 is how many writes may wait, so the third one saves.
    const auto writer = New<FileLogWriter>(folder / "log.txt", 8, 2);
    writer->Write("ёж");
    EXPECT_EQ(writer->Read(), "a\nb\nёж\n");
    writer->Write("12");
    EXPECT_EQ(ReadFile(folder / "log.txt"), "a\r\nb");
    writer->Write("34");
    EXPECT_EQ(ReadFile(folder / "log.txt"), "ж\n12\n34\n");
}

TEST_F(LoggingTest, ASaveThatFailsIsTriedAgainByTheAutosave) {
    const TempFolder folder;
    folder.Write("logs", "a file where the folder should be");
    const auto writer = New<FileLogWriter>(folder / "logs/log.txt", 100, 0);
    writer->Write("kept");
    std::filesystem::remove(folder / "logs");

    writer->SetAutosave(true);
    // Nothing but sleeping happens here, so the retry must come from another thread. The wait
    // gives up after about 20 seconds.
    for (int tries = 0; tries < 1000 && !std::filesystem::exists(folder / "logs/log.txt"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(TryReadFile(folder / "logs/log.txt"), "kept\n");
}

} // namespace
} // namespace TansyBrook
