// Feeds an update project to its reader: the input is the ".spi" header, then the ".CDI"
// block index and the ".CDD" data as the next two files (fuzzsupport.h, SplitFiles; their
// names do not matter, a missing one is no file). The low bit of the input's last byte sets
// the cipher, so that enciphered data is opened as well as refused. An open project is laid
// out for the update write and as a flat image, as the window does.
#include "fuzzsupport.h"

#include "tools/update/updateblocks.h"
#include "tools/update/updateproject.h"

using namespace hrx;
using namespace hrx::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<InputFile> files = SplitFiles(QByteArrayView(data, qsizetype(size)));
    const Scratch& scratch = Scratch::get();
    scratch.clear();
    const QString spi = scratch.write(QStringLiteral("update.spi"), files[0].bytes);
    if (files.size() > 1) scratch.write(QStringLiteral("update.CDI"), files[1].bytes);
    if (files.size() > 2) scratch.write(QStringLiteral("update.CDD"), files[2].bytes);
    // A stand-in for the cipher settings the user gives.
    UpdateCipher cipher;
    if (size > 0 && (data[size - 1] & 1)) cipher = {QStringLiteral("FUZZ"), QStringLiteral("#")};

    const int reported = ReportCount();
    const std::optional<OpenedUpdateProject> opened = OpenUpdateProject(spi, cipher);
    if (!opened) {
        // Only a header of the wrong format tag is passed over without a word.
        const QByteArray& head = files[0].bytes;
        const bool sized = head.size() == SpiHeaderBytes ||
                           head.size() == SpiHeaderBytesNoCipherFlag ||
                           head.size() == SpiHeaderV100Bytes;
        if (ReportCount() == reported &&
            !(sized && DecodeSpiHeader(head).FormatTag != SpiFormatTag))
            Broken("a refused project gave no message");
        return 0;
    }
    const UpdateProject& project = opened->project;
    if (project.header.BlockCount != int(project.blocks.size()) ||
        project.header.DataLength != project.data.size())
        Broken("an open project's header does not count its blocks and data");
    if (const std::optional<UpdatePageTable> table = CheckBlockLayout(project)) {
        BuildUpdatePackets(project, *table);
        // A flat image spans the blocks' addresses, up to a gigabyte filled byte by byte; the
        // spans a fuzzer makes of random addresses are mostly that large, so only those of
        // a radio's size and those refused are made, to keep the inputs coming.
        int64_t span = 0;
        if (!table->entries.empty())
            span = int64_t(table->entries.back().StartAddress) + table->entries.back().Length -
                   table->entries.front().StartAddress;
        if (span <= (16 << 20) || span > (1LL << 30)) BuildBinImage(project, *table);
    }
    if (BlocksWithinReadPages(project)) {
        UpdateProject refilled = project;
        FillUpdateFromSlots(refilled, QByteArray(UpdateReadPages * UpdatePageBytes, '\x5A'));
    }
    return 0;
}
