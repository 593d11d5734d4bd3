// A file opened for reading only, with each step's reason when it cannot be.
#include "platform/fileruntime/readonlyfile.h"

#include "platform/fileruntime/runtimeerror.h"
#include "platform/fileruntime/translatable.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Whether the directory that would hold path exists, to tell a missing file from a missing path.
bool parentExists(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return true;
    const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
    struct stat info {};
    return ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Opens path for reading only if it is a regular file. Its type is checked on a handle that
// opens nothing (O_PATH): opening a device can have effects of its own (a tape rewinds, a
// watchdog arms), and a pipe may wait for a writer. The checked file itself is then opened
// through that handle, so no other file can be swapped in between. Its length as checked goes to size.
int openRegularFile(const std::string &path, long long &size)
{
    const int handle = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (handle < 0) {
        const int error = errno;
        if (error == ENOENT && !parentExists(path))
            throw RunTimeError(RunTimeError::PathNotFound, path, TRANSLATABLE("RunTimeError", "No such folder"));
        throw RunTimeError::fromErrno(error, path);
    }
    struct stat info {};
    if (::fstat(handle, &info) != 0) {
        const int error = errno;
        ::close(handle);
        throw RunTimeError::fromErrno(error, path);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(handle);
        // A folder says so as opening it would; a device, pipe or socket has no system error of its own.
        if (S_ISDIR(info.st_mode))
            throw RunTimeError::fromErrno(EISDIR, path);
        throw RunTimeError(RunTimeError::PathFileAccessError, path, TRANSLATABLE("RunTimeError", "Not a regular file"),
                           RunTimeError::Cause::NotARegularFile);
    }
    const std::string throughHandle = "/proc/self/fd/" + std::to_string(handle);
    int descriptor = ::open(throughHandle.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    int error = errno;
    bool replaced = false;
    if (descriptor < 0 && error == ENOENT) {
        // Without /proc, open the path itself and make sure it is still the file checked above.
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        error = errno;
        struct stat opened {};
        if (descriptor >= 0 && (::fstat(descriptor, &opened) != 0 || opened.st_dev != info.st_dev || opened.st_ino != info.st_ino)) {
            ::close(descriptor);
            descriptor = -1;
            replaced = true;
        }
    }
    ::close(handle);
    size = info.st_size;
    if (replaced)
        throw RunTimeError(RunTimeError::PathFileAccessError, path, {}, RunTimeError::Cause::ReplacedWhileOpened);
    if (descriptor < 0)
        throw RunTimeError::fromErrno(error, path);
    return descriptor;
}

} // namespace

ReadOnlyFile::ReadOnlyFile(const std::string &path)
    : where(path)
    , descriptor(openRegularFile(path, length))
{
}

ReadOnlyFile::~ReadOnlyFile()
{
    ::close(descriptor);
}

long ReadOnlyFile::read(long offset, std::uint8_t *buffer, long length) const
{
    long filled = 0;
    while (filled < length) {
        const ssize_t got = ::pread(descriptor, buffer + filled, static_cast<size_t>(length - filled), offset + filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw RunTimeError::fromErrno(errno, where);
        if (got == 0)
            break; // end of file
        filled += got;
    }
    return filled;
}

} // namespace platform
