// safe_write.h - replaces a file as a whole or not at all, so that a save that
// fails half way (a full disk, a device gone) never destroys the only copy.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// The system calls a replacement goes through. The program always uses
// SystemFileCalls(); tests hand in calls that fail on purpose.
struct FileSystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
};
const FileSystemCalls& SystemFileCalls();

// Writes `bytes` into a new file in the directory of `path`, flushes it to the
// disk and renames it over `path`; an existing file keeps its permissions.
// A symbolic link is followed and its target replaced, the link kept. Where
// the file has further hard links, or its folder refuses a new file while the
// file itself is writable, the file is rewritten in place instead, and a
// failure half way puts its old bytes back.
// On any failure the new file is removed, `path` is left exactly as it was,
// errno tells why and the result is false.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                           const FileSystemCalls& calls = SystemFileCalls());
