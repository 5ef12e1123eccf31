/*
 * Checks whole-file reading and writing, including a write that fails halfway, and the rule for
 * relative paths. The failure is brought about by a real limit on file size, which holds for the
 * whole process and must be lifted again.
 */
#include "runtime/data/files.h"
#include "support/temp_folder.h"

#include <csignal>
#include <sys/resource.h>

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(Files, ReplacesWholeFilesAndTellsMissingFromUnreadable) {
    const TempFolder folder;
    const auto path = folder / "deep/er/file";
    // A missing file is an ordinary answer here, while ReadFile throws and names the path. A
    // folder in place of the file, at the end, throws from both.
    EXPECT_EQ(TryReadFile(path), std::nullopt);
    EXPECT_THAT([&] { ReadFile(path); }, ThrowsMessage<std::system_error>(HasSubstr(path.string())));

    WriteFileAtomically(path, std::string(200'000, 'x'));
    EXPECT_EQ(ReadFile(path).size(), 200'000u);
    EXPECT_EQ(ReadFile(path, 2), "xx");
    WriteFileAtomically(path, "a");
    AppendToFile(path, "b");
    EXPECT_EQ(ReadFile(path), "ab");
    EXPECT_THROW(TryReadFile(folder / "deep"), std::system_error);
}

TEST(Files, AFullDiskLeavesTheOldFileAndNoLitter) {
    const TempFolder folder;
    WriteFileAtomically(folder / "file", "old");

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit tiny{10, original.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(WriteFileAtomically(folder / "file", std::string(100, 'x')), std::system_error);
    // Only the soft limit was lowered, so it can be raised again.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(ReadFile(folder / "file"), "old");
    // One entry means that no partial file was left beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, RelativePathsCannotLeaveTheirFolder) {
    EXPECT_TRUE(IsSafeRelativePath("Paintings/a..b.bytes"));
    for (const char* path : {"", "/etc", "..", "a/../../b", "a//b", "a/", "./a", "a\\b"})
        EXPECT_FALSE(IsSafeRelativePath(path)) << path;
    // The length of 3 keeps the zero byte in view; as a C string this would be just "a".
    EXPECT_FALSE(IsSafeRelativePath(std::string_view("a\0b", 3)));
}

} // namespace
} // namespace Engine
