/*
 * Keeps the blocks of an update project and lays them out as pages, radio packets or a flat image.
 * The blocks' bytes share one data buffer, and each record finds its part by offset and length, so
 * adding and removing blocks must correct the other records and the header too. CheckBlockLayout
 * turns the records into a table sorted by start page, or reports why it cannot.
 * BuildUpdatePackets and BuildBinImage depend on that table and on the project not having changed
 * since. After a read, FillUpdateFromSlots copies the radio's bytes back into the blocks' places.
 */
#include "updateblocks.h"

#include "core/services/language.h"
#include "core/services/regularfile.h"
#include "core/services/reporter.h"
#include "core/services/wholefile.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The largest flat image the program builds (the radio's address space is far smaller).
constexpr int64_t MaxBinImageBytes = 1LL << 30;

} // namespace

bool AddDataBlock(UpdateProject& project, const QString& path) {
    // No block is larger than the image it goes into. One that is no regular file, or larger,
    // is named; another that cannot be read is refused without a word, as ever.
    const RegularFileBytes file = ReadRegularFile(path, MaxBinImageBytes);
    if (file.check.named()) {
        Report(FileRefusalText(path, file.check));
        return false;
    }
    if (!file.check) return false;
    // Refusing an empty file means that a block added here has at least one byte.
    if (file.bytes.isEmpty()) {
        Report(ProgramText(2312));
        return false;
    }
    const QByteArray& bytes = file.bytes;
    const QString name = GetFileNameFromPath(CutNull(path));

    // Blocks are matched by file name without the folder, so x.bin from another folder replaces
    // the x.bin already there.
    const auto same = std::find_if(project.blocks.begin(), project.blocks.end(),
                                   [&](const CdiRecord& b) { return b.FileName.text() == name; });
    if (same == project.blocks.end()) {
        CdiRecord block;
        block.FileName.set(name + QChar(0));
        block.StartAddress = DefaultBlockAddress;
        block.Length = int32_t(bytes.size());
        // Taken before the bytes are appended: with 300 bytes in the buffer, the new block starts
        // at offset 300.
        block.DataOffset = int32_t(project.data.size());
        block.BlockKind = 0;
        block.PlainFlag = 1;
        project.blocks.push_back(block);
        project.data += bytes;
    } else {
        CdiRecord& block = *same;
        // Needs the old length, so it comes before Length is overwritten. Growing from 100 to 160
        // bytes gives 60, and a following block at offset 100 moves to 160. The replaced block
        // keeps its address, kind and flag.
        const qsizetype delta = bytes.size() - block.Length;
        // The later blocks' bytes move with the length change, each keeping its content.
        project.data.replace(block.DataOffset, block.Length, bytes);
        block.Length = int32_t(bytes.size());
        for (auto it = same + 1; it != project.blocks.end(); ++it)
            it->DataOffset = int32_t(it->DataOffset + delta);
    }
    project.header.BlockCount = int16_t(project.blocks.size());
    project.header.DataLength = int32_t(project.data.size());
    project.header.AddressOffset = 0;
    return true;
}

void RemoveBlock(UpdateProject& project, int index) {
    if (index < 0 || index >= int(project.blocks.size())) return;
    // A copy, because the offset and length are still needed after the record is erased.
    const CdiRecord block = project.blocks[size_t(index)];
    project.data.remove(block.DataOffset, block.Length);
    project.blocks.erase(project.blocks.begin() + index);
    // Closes the gap: with 50 bytes removed at offset 100, a block at 150 moves to 100.
    for (CdiRecord& b : project.blocks)
        if (b.DataOffset > block.DataOffset) b.DataOffset -= block.Length;
    project.header.BlockCount = int16_t(project.blocks.size());
    project.header.DataLength = int32_t(project.data.size());
}

std::optional<UpdatePageTable> CheckBlockLayout(const UpdateProject& project) {
    if (project.data.isEmpty() || project.blocks.empty()) {
        Report(ProgramText(2313));
        return std::nullopt;
    }
    UpdatePageTable table;
    for (const CdiRecord& b : project.blocks) {
        UpdatePageEntry e;
        e.StartAddress = b.StartAddress;
        e.DataOffset = b.DataOffset;
        e.Length = b.Length;
        // A block has to start on a page boundary, since packets are cut in whole pages from its
        // start.
        if (b.StartAddress % UpdatePageBytes > 0) {
            Report(ProgramText(2310));
            return std::nullopt;
        }
        e.StartPage = b.StartAddress / UpdatePageBytes;
        // The end would wrap round to a negative address: the block's pages would count
        // negative and none of its bytes would be written, the write still reported done.
        if (int64_t(b.StartAddress) + b.Length > std::numeric_limits<int32_t>::max()) {
            Report(ProgramText(2311));
            return std::nullopt;
        }
        const int32_t end = b.StartAddress + b.Length;
        // EndPage is the last page the block touches. Two and a half pages from page 4 give
        // EndPage 6 and a tail of half a page; exactly two pages give EndPage 5 and no tail.
        if (end % UpdatePageBytes < 1) {
            e.TailBytes = 0;
            e.EndPage = end / UpdatePageBytes - 1;
        } else {
            e.TailBytes = int16_t(end % UpdatePageBytes);
            e.EndPage = end / UpdatePageBytes;
        }
        table.entries.push_back(e);
    }
    // Equal start pages keep their block order.
    std::stable_sort(table.entries.begin(), table.entries.end(),
                     [](const UpdatePageEntry& a, const UpdatePageEntry& b) {
                         return a.StartPage < b.StartPage;
                     });
    // The table is sorted, so comparing neighbours is enough. Sharing one page is already refused:
    // EndPage 6 followed by StartPage 6 fails.
    for (size_t i = 0; i + 1 < table.entries.size(); ++i) {
        if (table.entries[i].EndPage >= table.entries[i + 1].StartPage) {
            Report(ProgramText(2310));
            return std::nullopt;
        }
    }
    // Numbers the packets across the blocks: blocks of 3 and 2 pages get first packets 0 and 3,
    // and pageCount becomes 5.
    int32_t pages = 0;
    for (UpdatePageEntry& e : table.entries) {
        e.FirstPacket = pages;
        pages += e.EndPage - e.StartPage + 1;
    }
    table.pageCount = pages;
    return table;
}

// Makes one packet per page in table order, matching the FirstPacket numbers. The gaps between
// blocks get no packets.
std::vector<UpdatePacket> BuildUpdatePackets(const UpdateProject& project,
                                             const UpdatePageTable& table) {
    std::vector<UpdatePacket> packets;
    packets.reserve(size_t(std::max(table.pageCount, 0)));
    for (const UpdatePageEntry& e : table.entries) {
        const int32_t pages = e.EndPage - e.StartPage + 1;
        for (int32_t d = 0; d < pages; ++d) {
            UpdatePacket p;
            p.address = uint32_t(int64_t(e.StartAddress) + project.header.AddressOffset +
                                 int64_t(UpdatePageBytes) * d);
            // Only a block's last page can be short, and only if it has a tail.
            const int count = d == pages - 1 && e.TailBytes > 0 ? e.TailBytes : UpdatePageBytes;
            const qsizetype from = qsizetype(e.DataOffset) + qsizetype(UpdatePageBytes) * d;
            p.data = project.data.mid(from, count);
            // Fills up with zeros from the size actually copied, so a packet is a full page even
            // where the data ran out early.
            p.data.append(QByteArray(UpdatePageBytes - p.data.size(), '\0'));
            packets.push_back(p);
        }
    }
    return packets;
}

std::optional<QByteArray> BuildBinImage(const UpdateProject& project,
                                        const UpdatePageTable& table) {
    if (table.entries.empty()) {
        Report(ProgramText(2314));
        return std::nullopt;
    }
    // The sorted, overlap-free table makes the first entry the lowest address and the last entry
    // the end of the image.
    const UpdatePageEntry& first = table.entries.front();
    const UpdatePageEntry& last = table.entries.back();
    const int64_t base = first.StartAddress;
    // Blocks at 0x1000 with 0x800 bytes and at 0x2000 with 0x100 bytes give 0x2000 + 0x100 -
    // 0x1000 = 0x1100.
    const int64_t size = int64_t(last.StartAddress) + last.Length - base;
    if (size < 0 || size > MaxBinImageBytes) {
        Report(ProgramText(2314));
        return std::nullopt;
    }
    // Gaps between blocks stay 0xFF, unlike the zero filling in the packets.
    QByteArray image(qsizetype(size), '\xFF');
    for (const UpdatePageEntry& e : table.entries)
        image.replace(qsizetype(e.StartAddress - base), e.Length,
                      project.data.mid(e.DataOffset, e.Length));
    return image;
}

// Reports success as well as failure, so the caller has no message to show.
bool WriteBinFile(const QString& path, const QByteArray& image) {
    if (!SaveWholeFile(path, image)) {
        Report(ProgramText(2315));
        return false;
    }
    Report(ProgramText(2316));
    return true;
}

// A block may end exactly at the limit, and a project without blocks passes. The sum is made in 64
// bits so that it cannot wrap.
bool BlocksWithinReadPages(const UpdateProject& project) {
    return std::all_of(project.blocks.begin(), project.blocks.end(), [](const CdiRecord& b) {
        return b.StartAddress >= 0 &&
               int64_t(b.StartAddress) + b.Length <= int64_t(UpdateReadPages) * UpdatePageBytes;
    });
}

QString BlocksOutsideReadPagesText() {
    return ProgramText(2317);
}

void FillUpdateFromSlots(UpdateProject& project, const QByteArray& pages) {
    for (const CdiRecord& b : project.blocks) {
        if (b.StartAddress < 0 || b.Length <= 0) continue;
        // The start address is used directly as an offset, so pages has to begin at address 0.
        // Past its end mid returns fewer bytes or none, and just that many are replaced, which
        // leaves the other blocks' offsets valid.
        const QByteArray bytes = pages.mid(b.StartAddress, b.Length);
        project.data.replace(b.DataOffset, bytes.size(), bytes);
    }
}

} // namespace hrx
