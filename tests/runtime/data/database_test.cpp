#include "runtime/data/database.h"
#include "runtime/data/files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(Database, StoresValuesExactlyAndRollsBackAFailedTransaction) {
    const TempFolder folder;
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
            EXPECT_THROW(database.Transaction(failing), DatabaseError);
        });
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
    damaged.replace(4096, 100, 100, '\xFF');

    for (const std::string& bytes : {damaged, std::string(5000, 'x')}) {
        WriteFileAtomically(path, bytes);
        EXPECT_THROW(Database{path}, DamagedDatabaseError);
    }
}

} // namespace
} // namespace Engine
