#pragma once
// The loader of codeplug files of the older untagged layout: no container, the settings
// header first, then whole records of the lists, either every slot of every list or (when
// the header's `File_Optimization` is 1) a count table and only the records in use.
//
// A file whose length is exactly OldExHeaderFileLength starts with the longer header that
// embeds a count table (which the loader passes over); every other one with the plain header.

#include "bodystream.h"
#include "container.h"

#include <QByteArrayView>
#include <QString>

namespace hrx {

struct Codeplug;

inline constexpr qsizetype OldExHeaderFileLength = 33032348;
inline constexpr int OldHeaderLength = 10404;
inline constexpr int OldHeaderExLength = 10808;

// 1 when the model (read with CutNull) is not the own model, 0 when it is and the version is
// "V100" or "V101", 2 when it is with another version.
int CheckFileModelVer(const QString& model, const QString& version);

enum class OldLayoutOutcome {
    Loaded,
    OtherModel, // the header names another model or layout version (the sibling path)
    Damaged,    // cut short, or a count, length or ID outside its list
};

struct OldLayoutResult {
    OldLayoutOutcome outcome = OldLayoutOutcome::Damaged;
    BodyError error; // what was wrong with a damaged file
};

// Reads an older-layout file into `image`, which holds the defaults of a new codeplug; texts
// in `codePage`. On anything but Loaded the image is partly filled and must be dropped.
OldLayoutResult LoadOldLayoutFile(QByteArrayView file, const QByteArray& codePage, Codeplug& image);

// The open path's reader of an older-layout file: into a fresh codeplug of defaults, or the
// refusal (OTHER 99113) with nothing kept.
OpenedFile ReadOldLayoutFile(QByteArrayView file, const QByteArray& codePage);

} // namespace hrx
