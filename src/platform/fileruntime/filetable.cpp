// Numbered read-only files, with a one-block cache under the byte reads.
#include "platform/fileruntime/filetable.h"

#include "platform/fileruntime/runtimeerror.h"

#include <algorithm>
#include <string>
#include <utility>

namespace platform {

// Each call goes straight to ReadOnlyFile. A read fills a Block with up to BlockSize bytes from
// start, and its length records how many the file really had there. Close does nothing, because
// dropping the last shared pointer destroys each file, which closes it.
FileTable::Access FileTable::directAccess()
{
    return {
        [](const std::string &path) { return std::make_shared<ReadOnlyFile>(path); },
        [](std::shared_ptr<ReadOnlyFile> file, long start) {
            Block block;
            block.length = file->read(start, block.bytes.data(), BlockSize);
            return block;
        },
        [](std::vector<std::shared_ptr<ReadOnlyFile>>) {}, // each closes as it goes
    };
}

FileTable::FileTable(Access access)
    : access(std::move(access))
{
}

FileTable::~FileTable()
{
    // Any files still open are handed to access.close, so a threaded access also decides where
    // they are closed.
    closeAll();
}

void FileTable::checkNumber(int number)
{
    if (number < 1 || number > HighestNumber)
        throw RunTimeError(RunTimeError::BadFileNameOrNumber);
}

FileTable::OpenFile *FileTable::find(int number)
{
    // Linear search: the table never holds more than HighestNumber entries, and no two share a
    // number.
    auto it = std::find_if(files.begin(), files.end(), [number](const OpenFile &f) { return f.number == number; });
    return it == files.end() ? nullptr : &*it;
}

const FileTable::OpenFile *FileTable::find(int number) const
{
    // Reuses the non-const search, which changes nothing.
    return const_cast<FileTable *>(this)->find(number);
}

void FileTable::open(int number, const std::string &path)
{
    checkNumber(number);
    // Checked before opening, so a number already in use never costs a call to the file system.
    if (find(number))
        throw RunTimeError(RunTimeError::FileAlreadyOpen, path);
    if (path.empty() || path.find('\0') != std::string::npos)
        throw RunTimeError(RunTimeError::BadFileNameOrNumber, path);

    std::shared_ptr<ReadOnlyFile> file = access.open(path);
    // access.open may let other code run, and that code may have opened this number. The file just
    // opened is then closed through access rather than kept.
    if (find(number)) { // the number was taken while the file was opened
        access.close({ std::move(file) });
        throw RunTimeError(RunTimeError::FileAlreadyOpen, path);
    }
    OpenFile opened;
    opened.number = number;
    opened.file = std::move(file);
    files.push_back(std::move(opened));
}

bool FileTable::get(int number, long position, std::uint8_t &byte)
{
    checkNumber(number);
    OpenFile *open = find(number);
    if (!open)
        throw RunTimeError(RunTimeError::BadFileNameOrNumber);
    if (position < 1)
        throw RunTimeError(RunTimeError::BadRecordNumber, open->file->path());

    const long offset = position - 1;
    // Rounds down to the block boundary: position 5000 gives offset 4999, start 4096 and, below,
    // inBlock 903.
    const long start = offset - offset % BlockSize;
    if (open->blockStart != start) {
        // If the read throws, the cache is left marked empty rather than claiming the old block
        // for the new start.
        open->blockStart = -1;
        // Holds its own reference, so a close during the read cannot destroy the file being read.
        const std::shared_ptr<ReadOnlyFile> file = open->file;
        Block block = access.read(file, start);
        // The earlier pointer may be stale once the vector has been cleared or grown.
        open = find(number); // other code may have run meanwhile
        if (!open || open->file != file)
            throw RunTimeError(RunTimeError::BadFileNameOrNumber); // closed while it was read
        open->block = block;
        open->blockStart = start;
    }
    const long inBlock = offset - start;
    // A 100-byte file at position 101 gives inBlock 100, which is not below length 100, so the
    // byte is 0 and the result false.
    const bool inFile = inBlock < open->block.length;
    byte = inFile ? open->block.bytes[static_cast<size_t>(inBlock)] : 0;
    return inFile;
}

void FileTable::closeAll()
{
    // Files are moved out and the table cleared first, so any code that runs during access.close
    // already sees no files open.
    std::vector<std::shared_ptr<ReadOnlyFile>> closing;
    for (OpenFile &open : files)
        closing.push_back(std::move(open.file));
    files.clear();
    if (!closing.empty())
        access.close(std::move(closing));
}

bool FileTable::isOpen(int number) const
{
    return find(number) != nullptr;
}

long long FileTable::length(int number) const
{
    const OpenFile *open = find(number);
    return open ? open->file->size() : -1;
}

int FileTable::openCount() const
{
    return static_cast<int>(files.size());
}

} // namespace platform
