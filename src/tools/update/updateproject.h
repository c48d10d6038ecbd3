#pragma once
// Update projects: data blocks, each destined for an address range of the radio's memory,
// that the update exchange writes to the radio. On disk a project is three files of one base
// name: the header (".spi"), the block index (".CDI") and the block data (".CDD"); numbers
// little-endian, texts one byte a character in the system's code page.
//
// Opening reads the three files into a new project; the caller takes it over only when the
// open succeeded, so a failed open leaves the working project as it was. The program always
// saves the data plain; data enciphered by another tool is deciphered while it is opened
// (updatecipher.h).

#include "updatecipher.h"

#include "core/records/fixedtext.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace hrx {

inline constexpr int32_t SpiFormatTag = 32;
inline constexpr int SpiHeaderBytes = 51;
inline constexpr int SpiHeaderBytesNoCipherFlag = 50;
inline constexpr int SpiHeaderV100Bytes = 14;
inline constexpr int CdiRecordBytes = 278;
inline constexpr int CdiFileNameBytes = 256;

// The ".spi" header.
struct SpiHeader {
    int32_t FormatTag = SpiFormatTag;
    int16_t BlockCount = 0;
    int32_t DataLength = 0;
    int32_t AddressOffset = 0; // added to every page address the update write sends
    FixedText<8> TargetModel;  // the radio model the data is for
    FixedText<4> TargetVersion;
    FixedText<16> ModelText;
    FixedText<8> VersionText;
    uint8_t Enciphered = 0; // above 0: the ".CDD" data is stored enciphered
};

// One record of the ".CDI" block index.
struct CdiRecord {
    FixedText<CdiFileNameBytes> FileName; // the block's source file, without its folder
    int32_t StartAddress = 0;
    int32_t Length = 0;
    int32_t DataOffset = 0; // where the block's bytes start in the project data
    int16_t BlockKind = 0;  // 0 data, 1 instruction
    int32_t PlainFlag = 0;  // 1: not enciphered
    int32_t Reserved = 0;
};

// A project in memory. BlockCount and DataLength of the header always equal the number of
// blocks and of data bytes.
struct UpdateProject {
    SpiHeader header;
    std::vector<CdiRecord> blocks;
    QByteArray data;
};

// The form of the header file last opened: "V200" (51 or 50 bytes) or "V100" (14 bytes).
inline constexpr char UpdateFormV200[] = "V200";
inline constexpr char UpdateFormV100[] = "V100";

struct OpenedUpdateProject {
    UpdateProject project;
    QString form;
};

// The ".CDI" and ".CDD" path of a project path: its last three characters replaced.
QString UpdateCompanionPath(const QString& spiPath, const QString& extension);

// Opens the project at `spiPath`. Every failure but a wrong format tag reports its reason
// (through Report()) and gives nothing; the program goes on. Enciphered data needs `cipher`
// to be set, else the project is refused with a message that says so.
std::optional<OpenedUpdateProject> OpenUpdateProject(const QString& spiPath,
                                                     const UpdateCipher& cipher);

// Writes the project to `spiPath` and its two companion files, the data plain (Enciphered
// 0); a companion file is written only when it has bytes to hold. Each failed file reports its
// message. A failed header writes nothing more; a failed ".CDI" file still leaves the ".CDD"
// file written. True when every file was written.
bool SaveUpdateProject(const QString& spiPath, const UpdateProject& project);

// The header and a block record as their files hold them, and back; the byte arrays must
// hold the record's length.
QByteArray EncodeSpiHeader(const SpiHeader& header);
SpiHeader DecodeSpiHeader(const QByteArray& bytes);
QByteArray EncodeCdiRecord(const CdiRecord& record);
CdiRecord DecodeCdiRecord(const QByteArray& bytes);

} // namespace hrx
