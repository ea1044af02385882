// safe_write.cpp - write to a temporary file beside the target, fsync, rename;
// or, where a rename would cut the file off its other names, rewrite it in place.
#include "document/safe_write.h"

#include <atomic>
#include <string>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes the directory entry of the rename. Not every file system can sync a
// directory, and the file itself is already safe, so a failure here is ignored.
void SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

bool WriteAll(const FileSystemCalls& calls, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = calls.write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {  // a device that takes nothing will not take the rest either
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a chain of symbolic links ends at: renaming over the link itself
// would turn it into a plain file and leave its target as it was.
std::string ResolveLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {  // the kernel's own limit on a chain
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return path;
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : DirectoryOf(path) + "/" + target;
    }
    return path;  // a loop: the open below reports it
}

bool ReadAll(int fd, std::string& out) {
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

bool Rewrite(const FileSystemCalls& calls, int fd, std::string_view bytes) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(calls, fd, bytes) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && calls.fsync(fd) == 0;
}

// Overwrites the file itself, keeping its inode and so every name it has. The
// old bytes are read first, so that a write that fails half way can put them back.
bool WriteInPlace(const std::string& path, std::string_view bytes, const FileSystemCalls& calls) {
    const int fd = calls.open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0) return false;
    std::string old;
    if (!ReadAll(fd, old)) {
        const int saved = errno;
        calls.close(fd);
        errno = saved;
        return false;
    }
    const bool ok = Rewrite(calls, fd, bytes);
    const int saved = errno;
    if (!ok) (void)Rewrite(calls, fd, old);
    // Once the flush has succeeded the bytes are on the disk; a late error of
    // close cannot undo that, and the old bytes could no longer be put back.
    calls.close(fd);
    errno = saved;
    return ok;
}

}  // namespace

const FileSystemCalls& SystemFileCalls() {
    static const FileSystemCalls calls{SystemOpen, ::write, ::fsync, ::close, ::rename, ::unlink};
    return calls;
}

bool ReplaceFileAtomically(const std::string& linkOrPath, std::string_view bytes, const FileSystemCalls& calls) {
    static std::atomic<unsigned> counter{0};
    const std::string path = ResolveLinks(linkOrPath);
    const std::string dir = DirectoryOf(path);

    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    // A rename would give this name a new file and leave the other names the old one.
    if (replacing && S_ISREG(old.st_mode) && old.st_nlink > 1) return WriteInPlace(path, bytes, calls);
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;

    // A short name of our own, so that a long document name cannot make it too long.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir + "/.cvorven-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        fd = calls.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // A folder that takes no new file may still hold a file that may be written.
        if (fd < 0 && (errno == EACCES || errno == EPERM) && replacing && S_ISREG(old.st_mode))
            return WriteInPlace(path, bytes, calls);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    if (replacing) (void)::fchmod(fd, mode);  // the umask must not narrow an existing file's rights

    bool ok = WriteAll(calls, fd, bytes) && calls.fsync(fd) == 0;
    int saved = errno;
    if (calls.close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && calls.rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        (void)calls.unlink(temp.c_str());
        errno = saved;
        return false;
    }
    SyncDirectory(dir);
    return true;
}
