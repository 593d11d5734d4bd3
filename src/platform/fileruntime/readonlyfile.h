// One file opened for reading only: a regular file, checked before it is opened, read by offset.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class ReadOnlyFile
{
public:
    // Opens path if it is a regular file; throws RunTimeError, saying why, when it is not or cannot
    // be opened. Nothing is ever created or written. It may wait for as long as the file's device
    // or share takes to answer.
    explicit ReadOnlyFile(const std::string &path);
    ~ReadOnlyFile(); // closes it: on a share, that too may wait for the share
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    // Reads up to length bytes at the 0-based offset into buffer; fewer only at the end of the
    // file. Throws RunTimeError when the read fails.
    long read(long offset, std::uint8_t *buffer, long length) const;

    const std::string &path() const { return where; }
    // Its length in bytes when it was opened.
    long long size() const { return length; }

private:
    std::string where;
    long long length = 0;
    int descriptor = -1;
};

} // namespace platform
