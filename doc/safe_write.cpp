// safe_write.cpp - write to a temporary file beside the target, fsync, rename.
#include "doc/safe_write.h"

#include <atomic>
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

}  // namespace

const FileSystemCalls& SystemFileCalls() {
    static const FileSystemCalls calls{SystemOpen, ::write, ::fsync, ::close, ::rename, ::unlink};
    return calls;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes, const FileSystemCalls& calls) {
    static std::atomic<unsigned> counter{0};
    const std::string dir = DirectoryOf(path);

    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;

    // A short name of our own, so that a long document name cannot make it too long.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir + "/.cvorven-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        fd = calls.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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
