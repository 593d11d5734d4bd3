// Numbered files: opened read-only by number, read one byte at a time by position, closed all at once.
#pragma once

#include "platform/fileruntime/readonlyfile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class FileTable
{
public:
    // File numbers run from 1 to this.
    static constexpr int HighestNumber = 511;
    // Reads are served from one cached, aligned block, so that byte-by-byte reading costs one
    // system call per block.
    static constexpr long BlockSize = 4096;

    struct Block
    {
        std::array<std::uint8_t, BlockSize> bytes {};
        long length = 0; // the bytes of the block that exist in the file
    };

    // How the table reaches the file system: opening, reading a block at its offset, and closing.
    // Directly, each call is made where it is asked for; a window's run time makes them off its
    // thread and waits, since a share may stop answering. A call may then let other code run
    // meanwhile, this table's own calls too.
    struct Access
    {
        std::function<std::shared_ptr<ReadOnlyFile>(const std::string &path)> open;
        std::function<Block(std::shared_ptr<ReadOnlyFile> file, long start)> read;
        std::function<void(std::vector<std::shared_ptr<ReadOnlyFile>> files)> close;
    };
    static Access directAccess();

    explicit FileTable(Access access = directAccess());
    ~FileTable();
    FileTable(const FileTable &) = delete;
    FileTable &operator=(const FileTable &) = delete;

    // Opens path for reading as file number. Nothing is ever created or written.
    // Only regular files open: a directory, pipe or device is a "Path/File access error".
    void open(int number, const std::string &path);
    // Reads the byte at 1-based position into byte and returns true; past the end of the file,
    // sets it to 0 and returns false.
    bool get(int number, long position, std::uint8_t &byte);
    void closeAll();

    bool isOpen(int number) const;
    // The length of the file open as number when it was opened; -1 when the number is not open.
    long long length(int number) const;
    int openCount() const;

private:
    struct OpenFile
    {
        int number = 0;
        std::shared_ptr<ReadOnlyFile> file;
        long blockStart = -1; // 0-based offset of the cached block; -1 when none
        Block block;
    };

    OpenFile *find(int number);
    const OpenFile *find(int number) const;
    static void checkNumber(int number);

    Access access;
    std::vector<OpenFile> files;
};

} // namespace platform
