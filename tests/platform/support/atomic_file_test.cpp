/*
 * Exercises the file helpers against a real folder: write, copy, write only if changed, and the
 * sweep of leftover temporaries. Most tests follow one path: prepare a folder, make the call, then
 * compare both the target's bytes and the folder's listing, since a stray temporary shows only in
 * the listing. Failures are provoked with a lowered file size limit or with something standing in
 * the target's place, and must leave the old content and an error naming the path. The size limit
 * applies to the whole process, so it is kept to a small scope.
 */
#include "platform/support/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::WriteOutcome;
using platform_test::entries;
using platform_test::readFile;
using platform_test::TempDir;
using platform_test::writeFile;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every path below `folder` with the bytes of each file, sorted.
std::vector<std::string> tree(const fs::path& folder) {
    std::vector<std::string> lines;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        std::string line = fs::relative(e.path(), folder).string();
        // Only regular files have bytes to read; a folder is listed by its path alone, so an empty
        // folder that vanished would still show as a difference.
        if (e.is_regular_file()) line += " = " + readFile(e.path());
        lines.push_back(line);
    }
    // Directory iteration has no defined order, and two listings are compared line by line.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Makes any write past `limit` bytes fail with EFBIG for as long as it lives
// (works for root too, unlike a read-only folder).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // The default action of SIGXFSZ ends the process; with the signal ignored the write
        // returns EFBIG instead and the code under test can handle it.
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit drops. The hard limit stays, so an unprivileged process may raise
        // the soft one again in the destructor.
        lowered.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // The limit is lifted before the old handler returns, so no write can meet the lowered limit
    // with the default, fatal action in force.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

TEST(AtomicFileWrite, ReplacesTheWholeContentAndLeavesNoTemporaries) {
    TempDir dir;
    auto target = dir / "save.txt";
    std::string error;
    ASSERT_TRUE(platform::writeFileAtomically(target, std::string(10'000, 'x'), error)) << error;
    // Far shorter than the 10,000 bytes before it, so any tail left from the old content would
    // show. The zero and 0xff check that the bytes are not treated as text.
    const std::vector<std::uint8_t> shorter = {'n', 'e', 'w', 0, 0xff};
    ASSERT_TRUE(platform::writeFileAtomically(target, shorter, error)) << error;
    // The explicit length of 5 is needed: built from the literal alone, the string would end at
    // the zero byte.
    EXPECT_EQ(readFile(target), std::string("new\0\xff", 5));
    ASSERT_TRUE(platform::writeFileAtomically(target, "", error)) << error;
    EXPECT_EQ(readFile(target), "");
    EXPECT_TRUE(fs::is_regular_file(target));
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"save.txt"});
}

TEST(AtomicFileWrite, CreatesMissingFolders) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(platform::writeFileAtomically(dir / "a/b/c.json", "{}", error)) << error;
    EXPECT_EQ(readFile(dir / "a/b/c.json"), "{}");
    EXPECT_EQ(entries(dir / "a/b"), std::vector<std::string>{"c.json"});
}

TEST(AtomicFileWrite, FailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
    TempDir dir;
    auto target = dir / "settings.json";
    writeFile(target, "old");
    std::string error;
    {
        // 4096 bytes against a limit of 1024 makes the write fail partway, after a temporary may
        // already hold data. The block ends before the checks, so they run with the normal limit.
        FileSizeLimit limit(1024);
        EXPECT_FALSE(platform::writeFileAtomically(target, std::string(4096, 'n'), error));
    }
    EXPECT_EQ(error, "cannot write " + target.string() + ": File too large");
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"settings.json"});
}

// Each case leaves something in the way of the file; the write must fail,
// name the target and leave the folder as it was.
TEST(AtomicFileWrite, FailsCleanlyWhenTheTargetCannotBeAFile) {
    // The prepare functions capture nothing, which lets the lambdas convert to plain function
    // pointers.
    struct Case {
        const char* what;
        const char* target;
        void (*prepare)(const TempDir&);
    };
    const Case cases[] = {
        {"empty folder at the target", "shot.png", [](const TempDir& d) { fs::create_directory(d / "shot.png"); }},
        {"full folder at the target", "shot.png",
         [](const TempDir& d) {
             fs::create_directory(d / "shot.png");
             writeFile(d / "shot.png" / "inside", "keep");
         }},
        {"file where a folder belongs", "blocked/shot.png", [](const TempDir& d) { writeFile(d / "blocked", "x"); }},
        {"no file name", "folder/", [](const TempDir& d) { fs::create_directory(d / "folder"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case, so one obstacle cannot affect the next.
        TempDir dir;
        c.prepare(dir);
        // Taken after prepare(), so the comparison at the end catches leftover temporaries, a
        // removed obstacle and changed bytes inside it alike.
        const auto before = tree(dir.path());
        const fs::path target = dir / c.target;
        std::string error;
        EXPECT_FALSE(platform::writeFileAtomically(target, "png bytes", error));
        // The reason after the colon differs from case to case, so only the prefix is fixed.
        EXPECT_TRUE(error.starts_with("cannot write " + target.string() + ": ")) << error;
        EXPECT_EQ(tree(dir.path()), before);
    }
}

// Each writer's content tells who wrote it, by length and by letter. A result of 50,003 bytes must
// come from writer 3 and hold nothing but 'd'; a mixture of two writers fails the comparison.
TEST(AtomicFileWrite, ConcurrentWritersOfOneFileNeverMixTheirBytes) {
    TempDir dir;
    auto target = dir / "shared.bin";
    std::vector<std::thread> writers;
    // Sized before the threads start: each writes only its own element, so the vector needs no
    // lock and never reallocates under them.
    std::vector<std::string> errors(8);
    for (int t = 0; t < 8; ++t) {
        // The index is captured by value because the loop changes it while the threads run.
        writers.emplace_back([&, t] {
            const std::string bytes(50'000 + t, static_cast<char>('a' + t));
            for (int i = 0; i < 20; ++i) {
                if (!platform::writeFileAtomically(target, bytes, errors[t])) return;
            }
        });
    }
    for (auto& w : writers) w.join();
    for (const auto& e : errors) EXPECT_EQ(e, "");
    const std::string result = readFile(target);
    // Must stop the test on failure: the subtraction below is unsigned and would wrap to a huge
    // length for a shorter file.
    ASSERT_GE(result.size(), 50'000u);
    const std::size_t t = result.size() - 50'000;
    EXPECT_EQ(result, std::string(50'000 + t, static_cast<char>('a' + t)));
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"shared.bin"});
}

TEST(AtomicFileCopy, ReproducesTheBytesAndReportsABadSource) {
    TempDir dir;
    std::string bytes(200'000, '\0');
    // The cast wraps at 256, and as 7 is odd every byte value occurs, zeros and line ends
    // included.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    writeFile(dir / "source.png", bytes);
    writeFile(dir / "copy.png", "previous");
    std::string error;
    ASSERT_TRUE(platform::copyFileAtomically(dir / "source.png", dir / "copy.png", error)) << error;
    EXPECT_EQ(readFile(dir / "copy.png"), bytes);

    EXPECT_FALSE(platform::copyFileAtomically(dir / "missing.png", dir / "copy.png", error));
    // A copy that fails on reading names the source, not the target, so the message points at the
    // file that is at fault.
    EXPECT_EQ(error, "cannot read " + (dir / "missing.png").string() + ": No such file or directory");
    EXPECT_FALSE(platform::copyFileAtomically(dir.path(), dir / "copy.png", error)) << "a folder is not a file";
    EXPECT_TRUE(contains(error, "cannot read " + dir.path().string())) << error;
    EXPECT_EQ(readFile(dir / "copy.png"), bytes) << "a failed copy leaves the target as it was";
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"copy.png", "source.png"}));
}

TEST(AtomicFileIfChanged, LeavesAnUpToDateFileAndItsTimeAlone) {
    TempDir dir;
    auto target = dir / "out/1.wav";
    std::string error;
    EXPECT_EQ(platform::writeFileIfChanged(target, "RIFF-a", error), WriteOutcome::Written);

    // A day back, so a rewrite is visible even where file times are coarse.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(target, old);
    EXPECT_EQ(platform::writeFileIfChanged(target, "RIFF-a", error), WriteOutcome::Unchanged);
    EXPECT_EQ(fs::last_write_time(target), old);

    // Same size, other bytes: a size check alone would miss it.
    EXPECT_EQ(platform::writeFileIfChanged(target, "RIFF-b", error), WriteOutcome::Written);
    EXPECT_EQ(readFile(target), "RIFF-b");
    EXPECT_NE(fs::last_write_time(target), old);
    EXPECT_EQ(entries(dir / "out"), std::vector<std::string>{"1.wav"});
}

TEST(AtomicFileIfChanged, ReportsAFailure) {
    TempDir dir;
    fs::create_directory(dir / "1.wav");
    std::string error;
    // The content is empty on purpose: a folder mistaken for an empty file would compare equal and
    // be reported as Unchanged.
    EXPECT_EQ(platform::writeFileIfChanged(dir / "1.wav", "", error), WriteOutcome::Failed);
    EXPECT_TRUE(contains(error, "cannot write " + (dir / "1.wav").string())) << error;
}

}  // namespace

namespace {

// Temporaries left by a killed writer go at the next start; those of a live
// process (this one, or another still running) and other files stay.
TEST(AtomicFileStaleTemporaries, OnlyThoseOfGoneProcessesAreRemoved) {
    namespace fs = std::filesystem;
    // The pid keeps test runs going on at the same time apart; the remove_all below clears what an
    // earlier run with the same pid left.
    const fs::path dir = fs::temp_directory_path() / ("sc_stale_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / ".sub.tmp-999999998-0");
    // A pid above the kernel's limit is never a live process.
    const std::string gone = "999999999";
    const std::string mine = std::to_string(::getpid());
    // The parent stands for another running process, so a check that spared only its own pid would
    // fail.
    const std::string parent = std::to_string(::getppid());
    // A removable name is a dot, the file's name, ".tmp-", a pid and a number. The pid must be
    // digits throughout: "12ab" read as 12 could otherwise pass for a process that is gone.
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".settings.json.tmp-" + gone + "-0", true},
        {".save.txt.tmp-" + gone + "-17", true},
        {".save.txt.tmp-" + mine + "-3", false},    // this process may be writing it now
        {".save.txt.tmp-" + parent + "-3", false},  // a live process
        {"save.txt", false},
        {".save.txt.tmp-" + gone, false},        // not our pattern
        {"save.txt.tmp-" + gone + "-1", false},  // not hidden: not ours
        {".save.txt.tmp-12ab-1", false},
    };
    // The stream is a temporary that closes at the end of the statement, so each file is complete
    // before the sweep.
    for (const auto& c : cases) std::ofstream(dir / c.name) << "x";
    EXPECT_EQ(platform::removeStaleTemporaries(dir), 2u);
    // These checks are EXPECT, so a failure still reaches the remove_all at the end.
    for (const auto& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::exists(dir / ".sub.tmp-999999998-0")) << "folders are left alone";
    EXPECT_EQ(platform::removeStaleTemporaries(dir / "missing"), 0u);
    fs::remove_all(dir);
}

}  // namespace
