#include <gmock/gmock.h>

#include <cstdio>
#include <functional>
#include <sys/wait.h>

#include <fmt/format.h>

#include "engine/net/http.h"
#include "persistence/game_state_controller.h"
#include "runtime/data/database.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/values/guid.h"
#include "services/advertising/advertising_id.h"
#include "standins/leaderboard/leaderboard_settings.h"
#include "standins/saves/save_protocol.h"
#include "standins/server/local_server.h"
#include "support/services_test.h"
#include "support/temp_folder.h"

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// The two ways a file is found damaged: cut off in the middle, and overwritten with noise of the same length.
struct Damage {
    std::string_view Name;
    std::string (*Apply)(const std::string& bytes);
};

constexpr Damage Damages[] = {
    {"truncated", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"noise",
     [](const std::string& bytes) {
         std::string noise(bytes.size(), '\0');
         uint32_t state = 12345;
         for (char& byte : noise)
             byte = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
         return noise;
     }},
};

/// A board of 500 rooms, open while `use` runs, so that the changes are still in its journal then.
void MakeBoard(const fs::path& file, const std::function<void()>& use = {}) {
    Database database(file);
    database.Execute("CREATE TABLE rooms (id INTEGER PRIMARY KEY, board TEXT NOT NULL, season INTEGER NOT NULL, "
                     "league INTEGER NOT NULL)");
    for (int room = 0; room < 500; ++room)
        database.Execute("INSERT INTO rooms VALUES (?, 'b', 1, 0)", {room});
    if (use)
        use();
}

/// Each file of the stand-ins that a damage may hit, and a first use of it, which makes it or opens it.
class DamagedFilesTest : public ServicesTest {
public:
    struct File {
        std::string_view Name;
        /// Uses the file and tells whether the stand-in answered as it does with a sound one.
        bool (DamagedFilesTest::*Use)();
    };

    bool AskTheLeaderboard() {
        const std::string url = LeaderboardSettings::BoardUrl(*Resolve<LocalServer>(), LeaderboardBoards[0]);
        const HttpResponse answer = Await(Http::Send(HttpRequest::Form(url + "/config", {{"bundle_id", "b"}})));
        return answer.Status == 200 && Json::Parse(answer.Body).At("status").AsInt() == 1;
    }

    bool SaveToTheSaveServer() {
        Resolve<GameStateController>(); // which serves the save server's routes
        const HttpResponse answer =
            Await(Http::Send(HttpRequest::Form(Resolve<LocalServer>()->Url("/saves/save"),
                                               {{"bundleId", "b"}, {"state", SaveProtocol::Encode(R"({"Gold":1})")}})));
        return answer.Status == 200 && Json::Parse(answer.Body).At("status").AsInt() == 0;
    }

    bool ReadTheAdvertisingId() {
        const std::string id = Await(Resolve<IAdvertisingIdProvider>()->GetAdvertisingIdAsync());
        return Guid::TryParse(id) && ReadFile(Options.DataFolder / "advertising_id.txt") == id;
    }

protected:
    const TempFolder Root;
};

TEST_F(DamagedFilesTest, TheGameMovesEachDamagedFileAsideWithAMessageAndStartsAfresh) {
    const File files[] = {
        {"leaderboard.db", &DamagedFilesTest::AskTheLeaderboard},
        {"save_server.db", &DamagedFilesTest::SaveToTheSaveServer},
        {"advertising_id.txt", &DamagedFilesTest::ReadTheAdvertisingId},
    };
    Options.Config.Remove("AdvertisingId");
    for (const File& file : files) {
        for (const Damage& damage : Damages) {
            SCOPED_TRACE(fmt::format("{} {}", file.Name, damage.Name));
            Options.DataFolder = Root / fmt::format("{}-{}", file.Name, damage.Name);
            const fs::path path = Options.DataFolder / file.Name;
            Restart();
            ASSERT_TRUE((this->*file.Use)());
            Restart(); // which closes the file
            const std::string damaged = damage.Apply(ReadFile(path));
            WriteFileAtomically(path, damaged);

            EXPECT_TRUE((this->*file.Use)()) << "as with a new file";
            EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(path.string() + " is damaged"),
                                                        HasSubstr("moved to " + path.string() + ".damaged"))));
            EXPECT_TRUE(ReadFile(path.string() + ".damaged") == damaged) << "kept for a look";
            EXPECT_TRUE((this->*file.Use)());
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the new file is sound";
        }
    }
}

/// The output of a command, and its exit status.
std::pair<std::string, int> RunCommand(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    const int status = pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

/// Runs `serve` on the folder, and checks that it refused to start and said why.
void ExpectServeRefuses(const TempFolder& folder) {
    const std::string program = (ExecutableFolder() / "tansybrook-leaderboard").string();
    const fs::path file = folder / "leaderboard.db";
    // Bounded, should it serve after all.
    const auto [output, status] =
        RunCommand(fmt::format("timeout 20 '{}' serve --data-dir '{}'", program, folder.Path().string()));
    EXPECT_EQ(status, 1) << output;
    EXPECT_THAT(output, AllOf(HasSubstr("the file " + file.string() + " is damaged"),
                              HasSubstr("does not start and leaves the file as it is"), HasSubstr("put back a copy")));
    EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}

TEST(StandaloneLeaderboardTest, RefusesToStartOnADamagedFileAndLeavesItByteForByte) {
    for (const Damage& damage : Damages) {
        SCOPED_TRACE(damage.Name);
        const TempFolder folder;
        const fs::path file = folder / "leaderboard.db";
        MakeBoard(file);
        const std::string damaged = damage.Apply(ReadFile(file));
        WriteFileAtomically(file, damaged);

        ExpectServeRefuses(folder);
        EXPECT_TRUE(ReadFile(file) == damaged);
    }
}

/// A board whose rooms are only in its journal, beside a file that is empty or, for "missing", none.
std::string MakeJournalWithoutPages(const fs::path& file, std::string_view damage) {
    std::string journal;
    MakeBoard(file, [&] { journal = ReadFile(file.string() + "-wal"); });
    fs::remove(file);
    if (damage == "empty")
        WriteFileAtomically(file, "");
    WriteFileAtomically(file.string() + "-wal", journal);
    return journal;
}

TEST_F(DamagedFilesTest, TheGameMovesALeaderboardJournalWithoutItsPagesAsideWithAMessage) {
    for (const std::string_view damage : {"empty", "missing"}) {
        SCOPED_TRACE(damage);
        Options.DataFolder = Root / damage;
        const fs::path file = Options.DataFolder / "leaderboard.db";
        const std::string journal = MakeJournalWithoutPages(file, damage);
        Restart();

        EXPECT_TRUE(AskTheLeaderboard());
        // The message names what there is to look at: the journal, when it was alone.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(file.string() + " is damaged"),
                                                    HasSubstr("moved to " + file.string() +
                                                              (damage == "missing" ? ".damaged-wal," : ".damaged,")))));
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-wal") == journal) << "the rooms are all in it";
    }
}

TEST(StandaloneLeaderboardTest, RefusesAJournalWithoutItsPagesAndKeepsTheJournal) {
    for (const std::string_view damage : {"empty", "missing"}) {
        SCOPED_TRACE(damage);
        const TempFolder folder;
        const fs::path file = folder / "leaderboard.db";
        const std::string journal = MakeJournalWithoutPages(file, damage);
        ASSERT_GT(journal.size(), 4096u);

        ExpectServeRefuses(folder);
        EXPECT_EQ(TryFileSize(file), damage == "empty" ? std::optional<uintmax_t>(0) : std::nullopt);
        EXPECT_TRUE(ReadFile(file.string() + "-wal") == journal) << "the rooms are all in it";
    }
}

} // namespace
} // namespace TansyBrook
