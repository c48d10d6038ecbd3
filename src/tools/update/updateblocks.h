#pragma once
// The operations on the blocks of the working update project: adding a block from a file
// (or replacing the bytes of the block of the same file name), removing one, the layout
// check that builds the page table the update write walks, the packets of that write, the
// flat image of all blocks and the fill of the blocks after an update read.
//
// A page is 32 bytes of radio address space. Address arithmetic is on signed 32-bit
// numbers, quotients truncated toward zero.

#include "updateproject.h"

#include "link/updateframes.h"

#include "core/services/convert.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace hrx {

inline constexpr int32_t UpdatePageBytes = 32;
// A new block's start address.
inline constexpr int32_t DefaultBlockAddress = 0x8020000;

struct UpdatePageEntry {
    int32_t StartAddress = 0;
    int32_t DataOffset = 0;
    int32_t Length = 0;
    int32_t StartPage = 0;
    int32_t EndPage = 0;   // the page that holds the block's last byte
    int16_t TailBytes = 0; // the block's bytes in a partly used last page; 0 for a full one
    int32_t FirstPacket = 0;
};

// One entry per block, sorted by StartPage, and the pages of all blocks together.
struct UpdatePageTable {
    std::vector<UpdatePageEntry> entries;
    int32_t pageCount = 0;
};

// Adds the file's bytes as a new block, or replaces the bytes of the first block of the same
// file name (case counts); AddressOffset becomes 0. An empty file shows "File is NULL!"; a
// file that cannot be read changes nothing silently. True when the project changed.
bool AddDataBlock(UpdateProject& project, const QString& path);

// Removes block `index`: the bytes after it move down, later offsets with them.
void RemoveBlock(UpdateProject& project, int index);

// The page table of the blocks; nothing after the message "no data!" (no blocks or no data),
// "The data block start address is not page-aligned, please check!" (a start that is no
// multiple of 32, or two blocks on one page) or one that says a block ends beyond the last
// 32-bit address.
std::optional<UpdatePageTable> CheckBlockLayout(const UpdateProject& project);

// The data packets of the update write: one per page in table order, its address with the
// project's AddressOffset, the bytes beyond a block's end zero.
std::vector<UpdatePacket> BuildUpdatePackets(const UpdateProject& project,
                                             const UpdatePageTable& table);

// Every block at its address from the lowest start to the highest end, gaps 0xFF; nothing
// after "Make_Bin_File_error" (an image beyond what the program holds).
std::optional<QByteArray> BuildBinImage(const UpdateProject& project, const UpdatePageTable& table);
// Replaces the file with the image: "Write .bin File, Success" or "Write .bin File, Failed".
bool WriteBinFile(const QString& path, const QByteArray& image);

// The update read brings back the pages 0 to 5 of the radio (addresses 0 to 191); it can
// refill only blocks that lie inside them.
inline constexpr int UpdateReadPages = 6;
bool BlocksWithinReadPages(const UpdateProject& project);
// The message of a read refused for a block outside those pages.
QString BlocksOutsideReadPagesText();
// Copies each block's bytes from the read pages (page p in slot p) to its data offset.
void FillUpdateFromSlots(UpdateProject& project, const QByteArray& pages);

} // namespace hrx
