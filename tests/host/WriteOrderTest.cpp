// Every writer of the game puts a file in place in one order: its draft on the disk, then the name, then the
// folder that holds the name on the disk. So a power cut never leaves a name without its bytes, nor a picture
// that the child was told was saved without its name. A file moved to a new name, and a folder made, are on
// the disk once the folder that holds the new name is. It is read from the system calls of tests that write.
#include <fmt/format.h>

#include "host/headless/TemporaryFolder.h"
#include "tests/support/Trace.h"

using testing::Contains;
using testing::MatchesRegex;
namespace fs = std::filesystem;

namespace {

struct Writer {
    const char* what;
    const char* program;
    const char* test;
    /// What it must put in place, as the end of the path: each of them, at least once.
    std::vector<const char*> files;
    /// The folders that it must make, in the same way.
    std::vector<const char*> folders = {};
};

const Writer kWriters[] = {
    {"the store, a picture, the picture for mail and the album's copy",
     FLOW_PROGRAM,
     "Screens/Displays.SaveAndMailThePictureWithoutButtonsOrStars/640x960",
     {R"(/salon-[^/]+/settings\.xml)", R"(/salon-[^/]+/0\.png)", R"(/salon-[^/]+/screen\.png)",
      R"(/salon-[^/]+/album/0\.png)"},
     {R"(/salon-[^/]+/album)"}},
    {"a damaged store set aside",
     ENGINE_PROGRAM,
     "Storage.EachDamagedFileIsSetAsideUnderANameOfItsOwn",
     {R"(/salon-[^/]+/settings\.xml\.damaged)", R"(/salon-[^/]+/settings\.xml\.damaged2)"}},
    {"a download", DOWNLOAD_PROGRAM, "HttpRequest.SavesToAFile", {"/data/saved"}},
    {"the download cache",
     DOWNLOAD_PROGRAM,
     "DownloadManager.TheCacheKeepsBytesUnderTheDigestOfTheUrl",
     {"/data/900150983cd24fb0d6963f7d28e17f72"}},
};

bool givesAName(const SystemCall& call) {
    constexpr std::array<std::string_view, 5> kNaming{"rename", "renameat", "renameat2", "link", "linkat"};
    return std::ranges::find(kNaming, call.name) != kNaming.end();
}

/// The game makes a folder within one that it has open; a plain mkdir is a test's temporary folder.
bool makesAFolder(const SystemCall& call) {
    return call.name == "mkdirat" && call.result == 0;
}

/// A file that the game writes through a draft, whose bytes must be on the disk before it takes its name;
/// any other that takes a name is moved there, with the bytes that it has.
bool isADraft(const fs::path& file) {
    const std::string name = file.filename();
    return (name.starts_with('.') && name.ends_with(".draft")) || name.ends_with(".part");
}

bool syncs(const SystemCall& call, const fs::path& file) {
    return (call.name == "fsync" || call.name == "fdatasync") && call.result == 0 && call.names(file);
}

bool writes(const SystemCall& call, const fs::path& file) {
    constexpr std::array<std::string_view, 5> kWriting{"write", "pwrite64", "writev", "pwritev", "sendfile"};
    return std::ranges::find(kWriting, call.name) != kWriting.end() && call.names(file);
}

/// Whether the folder that holds the new name is on the disk after the call at `at`, before any other name is
/// given in that folder or within the new name: a later sync for another file's sake comes too late.
bool syncedAfter(const std::vector<SystemCall>& calls, std::size_t at, const fs::path& named) {
    const fs::path folder = named.parent_path();
    for (const SystemCall& call : std::span{calls}.subspan(at + 1)) {
        if (syncs(call, folder)) return true;
        if (givesAName(call) && call.result == 0) {
            const fs::path within = call.files.back().parent_path();
            if (within == folder || within == named) return false;
        }
    }
    return false;
}

/// What is amiss in the way that the call at `naming` put its file in place, or nothing.
std::string amiss(const std::vector<SystemCall>& calls, std::size_t naming) {
    const std::vector<fs::path>& files = calls[naming].files;
    const fs::path named = files.back();
    // Before the new name comes the draft's, after its folder's descriptor when it has one.
    auto draft = std::next(files.rbegin());
    if (draft != files.rend() && *draft == named.parent_path()) ++draft;
    if (draft == files.rend()) return "no draft";
    // Its last write must be on the disk too: a sync before it proves nothing of the bytes that follow.
    std::size_t lastWrite = 0;
    for (std::size_t at = 0; at < naming; ++at) {
        if (writes(calls[at], *draft)) lastWrite = at;
    }
    const auto before = std::span{calls}.subspan(lastWrite, naming - lastWrite);
    if (isADraft(*draft) &&
        std::ranges::none_of(before, [&](const SystemCall& call) { return syncs(call, *draft); }))
        return fmt::format("{} was not on the disk after its last write, before it took its name",
                           draft->string());
    if (!syncedAfter(calls, naming, named))
        return fmt::format("the folder was not on the disk after {} took its name", named.string());
    return "";
}

TEST(WriteOrder, EachWriterSyncsItsDraftThenNamesItThenSyncsTheFolder) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.what);
        const host::TemporaryFolder made;
        const fs::path folder = fs::canonical(made.path());
        // Everything that the test writes lies in a temporary folder of its own.
        const ScopedVariable temporary{"TMPDIR", folder.string()};
        const TracedRun run =
            traceProgram({writer.program, fmt::format("--gtest_filter={}", writer.test)}, {folder});
        ASSERT_EQ(run.program.status, 0) << run.program.out << run.program.err;

        std::vector<std::string> named, folders;
        for (std::size_t call = 0; call < run.calls.size(); ++call) {
            if (makesAFolder(run.calls[call])) {
                const fs::path folder = run.calls[call].files.back();
                EXPECT_TRUE(syncedAfter(run.calls, call, folder))
                    << "the folder that holds it was not on the disk after it was made: "
                    << run.calls[call].line;
                folders.push_back(folder);
            }
            if (!givesAName(run.calls[call]) || run.calls[call].result != 0) continue;
            EXPECT_EQ(amiss(run.calls, call), "") << run.calls[call].line;
            named.push_back(run.calls[call].files.back());
        }
        for (const char* file : writer.files) {
            EXPECT_THAT(named, Contains(MatchesRegex(fmt::format(".*{}", file)))) << "not put in place";
        }
        for (const char* folder : writer.folders) {
            EXPECT_THAT(folders, Contains(MatchesRegex(fmt::format(".*{}", folder)))) << "not made";
        }
    }
}

}  // namespace
