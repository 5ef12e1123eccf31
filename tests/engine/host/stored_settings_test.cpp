/*
 * Checks that stored settings survive a killed process and a restart, and that a damaged store is
 * moved aside under a name of its own with its bytes kept. The tests work on the store's file and
 * its "-wal" journal directly: they write settings, use Restart to end the game that has them
 * open, alter the files and call StoredSettings::Current(), which opens the store again. The
 * damage loops depend on their order, as each casualty left behind changes the name the next one
 * gets.
 */
#include "engine/host/stored_settings.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "runtime/data/files.h"
#include "support/game_test.h"

namespace Engine {
namespace {

class StoredSettingsTest : public GameTest {
protected:
    // Initialised after the GameTest base, so Options is already constructed when the path is
    // taken from it.
    const std::filesystem::path File = Options.DataFolder / "settings.db";
};

TEST_F(StoredSettingsTest, AValueSurvivesSigkillStraightAfterTheWrite) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Console::Guard([] { StoredSettings::Current().SetInt("Gold", 250); });
        // SIGKILL cannot be caught, so no destructor or exit handler of the child gets to write
        // anything late, and the child never runs on into the parent's checks.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The value below proves something only if the child really died by this signal.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(StoredSettings::Current().GetInt("Gold"), 250);
}

TEST_F(StoredSettingsTest, ValuesKeepTheirKindAndBytesAcrossARestart) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after six characters. It serves as both key and value, with a quote and a byte that is not
    // valid UTF-8.
    const std::string awkward("'); --\0\xff", 8);
    StoredSettings::Current().SetString("digits", "007");
    StoredSettings::Current().SetString(awkward, awkward);
    StoredSettings::Current().SetFloat("volume", 1);
    StoredSettings::Current().SetInt("gone", 1);
    StoredSettings::Current().DeleteKey("gone");
    Restart();

    const StoredSettings& settings = StoredSettings::Current();
    EXPECT_EQ(settings.GetString("digits"), "007");
    // Text made of digits does not turn into a number: the fallback -1 comes back, not 7.
    EXPECT_EQ(settings.GetInt("digits", -1), -1);
    EXPECT_EQ(settings.GetString(awkward), awkward);
    EXPECT_EQ(settings.GetFloat("volume"), 1);
    EXPECT_FALSE(settings.HasKey("gone"));
}

TEST_F(StoredSettingsTest, EachDamagedFileIsMovedAsideWithAMessage) {
    const std::pair<std::string, std::string> damages[] = {
        {".damaged", "not a database"}, {".damaged2", "cut short"}, {".damaged3", "empty"}};
    for (const auto& [suffix, damage] : damages) {
        SCOPED_TRACE(damage);
        // 20,000 characters make the file longer than the 9,000 bytes that "cut short" keeps. The
        // Restart has to come before the file is read or replaced, while no game has it open.
        StoredSettings::Current().SetString("state", std::string(20'000, 'x'));
        Restart();
        const std::string damaged = damage == "empty" ? "" : damage == "cut short" ? ReadFile(File, 9000) : damage;
        WriteFileAtomically(File, damaged);

        EXPECT_FALSE(StoredSettings::Current().HasKey("state"));
        // The casualty keeps its exact bytes under the new name, while the settings start out
        // empty.
        EXPECT_TRUE(ReadFile(File.string() + suffix) == damaged);
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("The stored settings are damaged"),
                                                        testing::HasSubstr("moved to " + File.string() + suffix))));
    }
}

TEST_F(StoredSettingsTest, AJournalWhoseFileIsMissingOrEmptyIsMovedAsideWithIt) {
    const std::string journalFile = File.string() + "-wal";
    // Missing first: a casualty without its own file must still keep the next one off its name.
    const std::tuple<std::string, std::string, std::string> damages[] = {
        {"missing", ".damaged", ": the file is missing while its journal holds "},
        {"empty", ".damaged2", ": the file is empty"},
    };
    for (const auto& [damage, suffix, message] : damages) {
        SCOPED_TRACE(damage);
        StoredSettings::Current().SetString("state", damage);
        const std::string journal = ReadFile(journalFile); // While the game runs its changes are only in the journal.
        Restart();
        std::filesystem::remove(File);
        if (damage == "empty")
            WriteFileAtomically(File, "");
        // The journal copied while the game ran is put back only after Restart, beside a file that
        // is gone or empty.
        WriteFileAtomically(journalFile, journal);

        EXPECT_FALSE(StoredSettings::Current().HasKey("state"));
        // The comma after the suffix keeps ".damaged" from also matching ".damaged2".
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr(File.string() + message),
                                                        // What a look finds there: the journal, when it was alone.
                                                        testing::HasSubstr("moved to " + File.string() + suffix +
                                                                           (damage == "missing" ? "-wal," : ",")))));
        // A missing file leaves nothing to move, so only the journal appears under the new name;
        // an empty one is moved as it is, with size 0.
        EXPECT_EQ(TryFileSize(File.string() + suffix), damage == "empty" ? std::optional<uintmax_t>(0) : std::nullopt);
        EXPECT_TRUE(ReadFile(File.string() + suffix + "-wal") == journal);
    }
}

TEST_F(StoredSettingsTest, AFileThatMerelyCannotBeOpenedStaysWhereItIs) {
    // A directory cannot be opened as a database, yet it is no damaged one either: the error goes
    // to the caller and nothing is renamed.
    std::filesystem::create_directory(File);
    EXPECT_THROW(StoredSettings::Current(), DatabaseError);
    EXPECT_TRUE(std::filesystem::is_directory(File));
}

} // namespace
} // namespace Engine
