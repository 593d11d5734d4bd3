// The file calls of the run time, passed to the file table that keeps the numbered files.
#include "platform/fileruntime/fileruntime.h"

#include "screen/screenlayout.h"

namespace platform {

void FileRunTime::get(int fileNumber, long position, std::uint8_t &byte)
{
    // Past the end of a short file the screen reads as the display holds it after CLS.
    if (!table.get(fileNumber, position, byte))
        byte = screen::clearedByteAt(position);
}

void FileRunTime::closeAll()
{
    table.closeAll();
}

} // namespace platform
