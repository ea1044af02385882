// Saving replaces a file whole or not at all: failing system calls, a
// read-only file system and a full one leave the old file byte-identical.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "file_test_support.h"
#include "document/document_file.h"
#include "document/safe_write.h"
#include "resources/string_ids.h"

namespace {

using namespace filetest;

// Saves over a small known file in a scratch folder, then compares bytes, permissions, links and
// folder entries with what they should be. Failures come from two directions: replacement system
// calls steered by one global fault, which a test sets before the save and clears afterwards, and
// real conditions such as a folder without write rights or a small tmpfs mounted in a child
// process. A child cannot pass test failures to its parent, so it reports through its exit status,
// where 77 stands for a machine that cannot set up the case.
const std::string kOld = "the old file, which must survive\r\r\n";

TEST(SafeWrite, ReplacesTheFileAndKeepsItsPermissions) {
    ScratchDir dir;
    const std::string path = dir.put("doc.orv", kOld);
    // 0640 differs from the 0600 and 0644 that new files commonly get, so a replacement that kept
    // its own creation mode would show below.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFileAtomically(path, "new content"));
    EXPECT_EQ(ReadBytes(path), "new content");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.entries(), 1);  // no temporary file left behind

    // A missing target is no error: there is no old mode to carry over, and the folder goes from
    // one entry to two.
    ASSERT_TRUE(ReplaceFileAtomically(dir.file("new.plc"), "created"));
    EXPECT_EQ(ReadBytes(dir.file("new.plc")), "created");
    EXPECT_EQ(dir.entries(), 2);
}

// Fake system calls: the real ones, except the one a case makes fail.
struct Fault {
    // A fault stays set for the whole save, so a failing step fails again if it is tried again.
    // WriteAfter100 is the exception: it lets writes through again after its error.
    enum Step { None, Open, WriteAfter100, WriteNothing, ShortWrites, Fsync, Close, Rename } step = None;
    int error = 0;
    bool refuseNewFiles = false;  // a folder without write rights, whoever runs the test
};
Fault gFault;

int FakeOpen(const char* p, int f, mode_t m) {
    if (gFault.step == Fault::Open) { errno = gFault.error; return -1; }
    // Refuses only calls with O_CREAT, so the existing file can still be opened for writing. The
    // Open step above fails whatever the flags are, which blocks that way out too.
    if (gFault.refuseNewFiles && (f & O_CREAT)) { errno = EACCES; return -1; }
    return SystemFileCalls().open(p, f, m);
}
// The count in `written` runs on over calls and descriptors until the failing write sets it back
// to 0. From a count of 0, a write of 5000 bytes takes 100 and the next call fails; after that
// another 100 bytes fit, which is room enough to put the 35 bytes of kOld back.
ssize_t FakeWrite(int fd, const void* data, size_t size) {
    static size_t written = 0;
    switch (gFault.step) {
        case Fault::WriteAfter100:
            // The disk fills after 100 bytes.
            if (written >= 100) { errno = gFault.error; written = 0; return -1; }
            size = std::min(size, 100 - written);
            written += size;
            break;
        // Sets no errno. A caller looping until its data is gone would not end here unless it
        // takes 0 as a failure.
        case Fault::WriteNothing: return 0;
        case Fault::ShortWrites: size = std::min<size_t>(size, 7); break;
        default: break;
    }
    return SystemFileCalls().write(fd, data, size);
}
int FakeFsync(int fd) {
    if (gFault.step == Fault::Fsync) { errno = gFault.error; return -1; }
    return SystemFileCalls().fsync(fd);
}
int FakeClose(int fd) {
    // The descriptor is really closed before the error is reported, so the cases leak none.
    const int r = SystemFileCalls().close(fd);
    if (gFault.step == Fault::Close) { errno = gFault.error; return -1; }
    return r;
}
int FakeRename(const char* from, const char* to) {
    if (gFault.step == Fault::Rename) { errno = gFault.error; return -1; }
    return SystemFileCalls().rename(from, to);
}
// unlink is the real one, so a temporary file can be removed under every fault.
const FileSystemCalls kFakeCalls{FakeOpen, FakeWrite, FakeFsync, FakeClose, FakeRename, ::unlink};

TEST(SafeWrite, EveryFailingStepLeavesTheOldFileWhole) {
    // expectErrno equals the injected error except for the device that takes nothing: that fault
    // brings no error of its own, so the EIO has to come from the save itself.
    struct Case { const char* name; Fault fault; int expectErrno; };
    const Case cases[] = {
        {"no room for a new file", {Fault::Open, EACCES}, EACCES},
        {"disk full half way", {Fault::WriteAfter100, ENOSPC}, ENOSPC},
        {"a device that takes nothing", {Fault::WriteNothing, 0}, EIO},
        {"flush to the disk fails", {Fault::Fsync, EIO}, EIO},
        {"close reports a late write error", {Fault::Close, EDQUOT}, EDQUOT},
        {"rename refused", {Fault::Rename, EXDEV}, EXDEV},
    };
    const std::string big(5000, 'n');
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string path = dir.put("doc.plc", kOld);
        gFault = c.fault;
        // Cleared so that a value left over from an earlier case cannot pass for this one's.
        errno = 0;
        EXPECT_FALSE(ReplaceFileAtomically(path, big, kFakeCalls)) << c.name;
        EXPECT_EQ(errno, c.expectErrno) << c.name;
        EXPECT_EQ(ReadBytes(path), kOld) << c.name;
        EXPECT_EQ(dir.entries(), 1) << c.name << ": the temporary file was left";
    }
    // The fault is global and would otherwise reach the next test that uses kFakeCalls.
    gFault = {};
}

TEST(SafeWrite, ShortWritesAreCompleted) {
    ScratchDir dir;
    const std::string path = dir.put("doc.plc", kOld);
    // At 7 bytes a call the 1000 bytes need 143 writes, the last one of 6 bytes; a save that wrote
    // once and ignored the returned count would leave 7.
    gFault = {Fault::ShortWrites, 0};
    const std::string content(1000, 'q');
    EXPECT_TRUE(ReplaceFileAtomically(path, content, kFakeCalls));
    gFault = {};
    EXPECT_EQ(ReadBytes(path), content);
}

bool IsSymlink(const std::string& path) {
    struct stat st {};
    // lstat looks at the link itself, where stat would follow it and report the target. A missing
    // name gives false.
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST(SafeWrite, ASaveThroughSymbolicLinksReplacesTheirTarget) {
    struct Case { const char* name; std::vector<std::pair<std::string, std::string>> links; };
    // Links made in order (name, what it points to); the save goes through the last.
    const Case cases[] = {
        {"absolute", {{"link.plc", "@/real/doc.plc"}}},
        {"relative, into another folder", {{"link.plc", "real/doc.plc"}}},
        {"a chain of two", {{"mid.plc", "real/doc.plc"}, {"link.plc", "mid.plc"}}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        ASSERT_EQ(mkdir(dir.file("real").c_str(), 0755), 0);
        const std::string target = dir.put("real/doc.plc", kOld);
        ASSERT_EQ(chmod(target.c_str(), 0604), 0);
        for (const auto& [name, to] : c.links) {
            // "@/real/doc.plc" becomes the scratch folder's path plus "/real/doc.plc". Other
            // targets stay relative, and the system resolves them from the folder that holds the
            // link, not from the working directory.
            const std::string where = to[0] == '@' ? dir.path() + to.substr(1) : to;
            ASSERT_EQ(symlink(where.c_str(), dir.file(name).c_str()), 0) << c.name;
        }
        const std::string link = dir.file(c.links.back().first);
        ASSERT_TRUE(ReplaceFileAtomically(link, "new content")) << c.name;
        // A rename onto the link's own path would have put a regular file in its place.
        for (const auto& [name, to] : c.links) EXPECT_TRUE(IsSymlink(dir.file(name))) << c.name << ": " << name;
        EXPECT_EQ(ReadBytes(target), "new content") << c.name;
        struct stat st {};
        ASSERT_EQ(stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0604u) << c.name;
        // The entries are the folder "real" and the links: 2 for a single link, 3 for the chain.
        EXPECT_EQ(dir.entries(), 1 + int(c.links.size())) << c.name << ": a temporary file was left";
    }
}

TEST(SafeWrite, AFileWithTwoNamesKeepsBoth) {
    ScratchDir dir;
    const std::string path = dir.put("doc.plc", kOld);
    // A rename would give doc.plc a new inode and leave other.plc with the old text, so this file
    // has to be rewritten in place; the inode and link count below show that it was.
    ASSERT_EQ(link(path.c_str(), dir.file("other.plc").c_str()), 0);
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    const std::string content = "shorter";  // the old bytes past it must go
    ASSERT_TRUE(ReplaceFileAtomically(path, content));
    EXPECT_EQ(ReadBytes(dir.file("other.plc")), content);
    EXPECT_EQ(ReadBytes(path), content);
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(dir.entries(), 2);
}

// A folder that refuses new files: the writable file itself is rewritten, and
// a write that fails half way puts the old bytes back.
TEST(SafeWrite, AFolderWithoutWriteRightsRewritesTheFileInPlace) {
    // The third value in each fault sets refuseNewFiles, so a temporary file cannot be created
    // while the old file still opens.
    struct Case { const char* name; Fault fault; bool ok; };
    const Case cases[] = {
        {"the write succeeds", {Fault::None, 0, true}, true},
        {"disk full half way", {Fault::WriteAfter100, ENOSPC, true}, false},
        {"flush to the disk fails", {Fault::Fsync, EIO, true}, false},
    };
    const std::string big(5000, 'n');
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string path = dir.put("doc.plc", kOld);
        gFault = c.fault;
        errno = 0;
        EXPECT_EQ(ReplaceFileAtomically(path, big, kFakeCalls), c.ok) << c.name;
        // A plain assignment does not touch errno, so the check below still sees what the save
        // left.
        gFault = {};
        if (!c.ok) {
            EXPECT_EQ(errno, c.fault.error) << c.name;
        }
        EXPECT_EQ(ReadBytes(path), c.ok ? big : kOld) << c.name;
        EXPECT_EQ(dir.entries(), 1) << c.name;
    }
}

// The same with real rights. Root may write into any folder, so a root run
// does it as an unprivileged user in a child process.
TEST(SafeWrite, AReadOnlyFolderWithAWritableFileTakesTheSave) {
    ScratchDir dir;
    const std::string path = dir.put("doc.plc", kOld);
    const uid_t nobody = 65534;
    if (geteuid() == 0) {
        // The child gives up root below, so it has to own both: 0600 then lets it write the file,
        // and 0500 denies it new names in the folder.
        ASSERT_EQ(chown(dir.path().c_str(), nobody, nobody), 0);
        ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(chmod(dir.path().c_str(), 0500), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // Groups go first, because after setuid the process no longer has the right to change
        // them. The exits use _exit so that the child does not run the parent's exit handlers or
        // flush its copied output buffers.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(77);
        // The folder must really refuse, else the case shows nothing.
        const int probe = open((dir.path() + "/probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (probe >= 0) _exit(78);
        _exit(ReplaceFileAtomically(path, "new content") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot drop to an unprivileged user here";
    if (WEXITSTATUS(status) == 78) GTEST_SKIP() << "this file system lets a read-only folder take new files";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(path), "new content");
    EXPECT_EQ(dir.entries(), 1);
}

TEST(SafeWrite, AFailedSaveIsReportedAndTheDocumentStaysModified) {
    ResetAllRecords();
    ScratchDir dir;
    const std::string path = dir.put("doc.plc", kOld);
    DocumentState.DocIsLadder = 1;
    DocumentState.DocModified = 1;
    // Starts at 1 so that the 0 expected below can only come from the failed save.
    DocumentState.SaveDone = 1;
    gFault = {Fault::WriteAfter100, ENOSPC};
    const DocumentFileResult r = SaveDocumentFile(path.c_str(), kFakeCalls);
    gFault = {};
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messageId, kStrFileError);
    EXPECT_EQ(r.captionId, kStrSaveAsError);
    EXPECT_EQ(DocumentState.SaveDone, 0);
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(ReadBytes(path), kOld);
}

// Runs `body` in a child process with a small tmpfs of its own mounted on
// `dir` (in a mount namespace of its own, so nothing outlives the child).
// Gives the child's exit status; 77 when this machine allows no such mount.
int WithPrivateTmpfs(const std::string& dir, const char* size, const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (unshare(CLONE_NEWNS) != 0) {
            // Without the right to mount, a user namespace may still give it.
            const uid_t uid = geteuid();
            // Both ids are read before unshare, since in a new user namespace they show as the
            // overflow id until the maps are written.
            const gid_t gid = getegid();
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(77);
            const auto put = [](const char* file, const std::string& text) {
                const int fd = open(file, O_WRONLY);
                // One write call on purpose: the kernel takes an id map in a single write.
                const bool ok = fd >= 0 && write(fd, text.data(), text.size()) == ssize_t(text.size());
                if (fd >= 0) close(fd);
                return ok;
            };
            // Without privileges the kernel accepts a gid_map only after setgroups has been
            // denied, so this comes before the maps.
            put("/proc/self/setgroups", "deny");
            // For user 1000 the line is "0 1000 1": id 0 inside stands for 1000 outside, for one
            // id.
            if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                _exit(77);
        }
        // Where the root mount is shared, a new mount would spread back to the parent's namespace;
        // making the tree private stops that.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
        if (mount("tmpfs", dir.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) != 0) _exit(77);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The document to save: a full ladder, larger than what is left on the disk.
void MakeLadderDocument() {
    // Runs in the parent before the fork, so the child inherits the filled records.
    ResetAllRecords();
    ASSERT_TRUE(LoadDocumentFile(FixturePath("ladder.plc").c_str()).ok);
    for (auto& row : Ladder.CommentTexts)
        for (char* text : row) CopyGbkText(text, kCommentTextSize, std::string(51, 'w'));
}

// In the child: 0 when the save failed and left the old file as it was.
int SaveMustFailAndKeep(const std::string& path) {
    // Uses the real system calls. The codes 1 to 3 tell the parent which check failed.
    const DocumentFileResult r = SaveDocumentFile(path.c_str());
    if (r.ok) { std::fprintf(stderr, "the save reported success\n"); return 1; }
    if (r.messageId != kStrFileError || r.captionId != kStrSaveAsError) return 2;
    if (ReadBytes(path) != kOld) { std::fprintf(stderr, "the old file changed\n"); return 3; }
    return 0;
}

TEST(SafeWrite, AReadOnlyFileSystemKeepsTheOldFile) {
    MakeLadderDocument();
    ScratchDir dir;
    const int status = WithPrivateTmpfs(dir.path(), "256k", [&] {
        const std::string path = dir.file("doc.plc");
        WriteBytes(path, kOld);
        // The old file has to be written before this, as nothing can be added once the mount is
        // read-only.
        if (mount("tmpfs", dir.path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k") != 0) return 77;
        return SaveMustFailAndKeep(path);
    });
    if (status == 77) GTEST_SKIP() << "this machine allows no private tmpfs";
    EXPECT_EQ(status, 0);
}

TEST(SafeWrite, AFullFileSystemKeepsTheOldFile) {
    MakeLadderDocument();
    ScratchDir dir;
    const int status = WithPrivateTmpfs(dir.path(), "64k", [&] {
        const std::string path = dir.file("doc.plc");
        WriteBytes(path, kOld);
        // Fill what is left, so the new file cannot be written whole.
        const int fd = open(dir.file("filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'f');
        // A short write still counts as progress; the loop ends when a write fails because no room
        // is left.
        while (write(fd, block.data(), block.size()) > 0) {}
        close(fd);
        return SaveMustFailAndKeep(path);
    });
    if (status == 77) GTEST_SKIP() << "this machine allows no private tmpfs";
    EXPECT_EQ(status, 0);
}

}  // namespace
