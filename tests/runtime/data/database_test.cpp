/*
 * Checks the SQLite wrapper against real files in a temporary folder: exact values, nested
 * transactions, and refusal of damaged files. Databases are closed and opened again between steps,
 * so the checks see what reached the disk.
 */
#include "runtime/data/database.h"
#include "runtime/data/files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(Database, StoresValuesExactlyAndRollsBackAFailedTransaction) {
    const TempFolder folder;
    // The explicit length of 8 keeps the zero byte and the byte after it, which a plain literal
    // would cut off.
    const SqlRow row{std::string("'); --\0\xFF", 8), "", INT64_MIN, 0.5, nullptr};
    {
        Database database(folder / "new/test.db");
        database.Execute("CREATE TABLE t (a, b, c, d, e)");
        database.Transaction([&] {
            EXPECT_EQ(database.Execute("INSERT INTO t VALUES (?, ?, ?, ?, ?)", row), 1);
            const auto failing = [&] {
                database.Execute("DELETE FROM t");
                database.Execute("SELECT * FROM missing");
            };
            // The inner transaction fails after its DELETE has run. Only its own work is undone,
            // so the row inserted by the outer one survives.
            EXPECT_THROW(database.Transaction(failing), DatabaseError);
        });
        // Two statements in one call, and a placeholder without a value, are both refused. The row
        // read at the end shows that neither DELETE took effect.
        EXPECT_THROW(database.Execute("DELETE FROM t; DROP TABLE t"), DatabaseError);
        EXPECT_THROW(database.Execute("DELETE FROM t WHERE e IS ?"), DatabaseError);
    }
    EXPECT_THAT(Database(folder / "new/test.db").Query("SELECT * FROM t"), ElementsAre(row));
}

TEST(Database, ReportsDamageWhenOpening) {
    const TempFolder folder;
    const auto path = folder / "test.db";
    Database(path).Execute("CREATE TABLE t AS SELECT 1");
    std::string damaged = ReadFile(path);
    // Overwrites 100 bytes in place, so the length and SQLite's header at the start stay intact
    // and opening has to look further in. The other sample is no database at all.
    damaged.replace(4096, 100, 100, '\xFF');

    for (const std::string& bytes : {damaged, std::string(5000, 'x')}) {
        WriteFileAtomically(path, bytes);
        EXPECT_THROW(Database{path}, DamagedDatabaseError);
    }
}

TEST(Database, RefusesAJournalWhoseFileIsEmptyOrMissingAndTouchesNeither) {
    const TempFolder folder;
    const auto path = folder / "test.db";
    const std::string journal = path.string() + "-wal";
    std::string changes;
    {
        Database database(path);
        database.Execute("CREATE TABLE t AS SELECT 1");
        changes = ReadFile(journal); // While the file is open its changes are only in the journal.
    }
    ASSERT_FALSE(changes.empty());

    for (const bool isEmpty : {true, false}) {
        SCOPED_TRACE(isEmpty ? "empty file" : "no file");
        std::filesystem::remove(path);
        if (isEmpty)
            WriteFileAtomically(path, "");
        WriteFileAtomically(journal, changes);

        // Changes in the journal without their database must stop the opening, and the attempt may
        // neither create the file nor alter the journal.
        EXPECT_THROW(Database{path}, DamagedDatabaseError);
        EXPECT_EQ(TryFileSize(path), isEmpty ? std::optional<uintmax_t>(0) : std::nullopt);
        EXPECT_TRUE(ReadFile(journal) == changes);

        // With an empty journal the same path opens as a new, empty database.
        WriteFileAtomically(journal, "");
        EXPECT_THAT(Database(path).Query("SELECT name FROM sqlite_master"), IsEmpty()) << "nothing to lose";
    }
}

} // namespace
} // namespace Engine
