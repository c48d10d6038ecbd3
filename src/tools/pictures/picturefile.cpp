#include "picturefile.h"

#include "link/picturetransfer.h"

#include "core/services/filereason.h"
#include "core/services/language.h"
#include "core/services/regularfile.h"
#include "core/services/reporter.h"
#include "core/services/wholefile.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

PictureForm::PictureForm(int picKind, RadioPicture& picture)
    : kind_(std::clamp(picKind, 0, 2)), pic_(picture) {}

QString PictureForm::caption() const {
    static constexpr int keys[] = {30500, 30506, 30507};
    return GetLanguageText("OTHER", keys[kind_]);
}

QString PictureForm::buttonText(PictureButton button) const {
    return GetLanguageText("OTHER", 30501 + int(button));
}

QString PictureForm::pictureFilter() const {
    return GetLanguageText("OTHER", 30510) + u" (*.bmp *.jpg)"_s;
}

QString PictureForm::openBinFilter() const {
    return GetLanguageText("OTHER", 30511) + u" (*.bin)"_s;
}

QString PictureForm::saveBinFilter() const {
    return GetLanguageText("OTHER", 30512) + u" (*.bin)"_s;
}

// The boot picture has its own texts; both standby pictures share theirs.
QString PictureForm::readQuestion() const {
    return GetLanguageText("OTHER", kind_ == 0 ? 30513 : 30523);
}

QString PictureForm::writeQuestion() const {
    return GetLanguageText("OTHER", kind_ == 0 ? 30514 : 30524);
}

QString PictureForm::nothingToWriteText() const {
    return GetLanguageText("OTHER", kind_ == 0 ? 30515 : 30525);
}

namespace {

QString TooLargeText(QSize size) {
    return ProgramText(2350)
        .arg(size.width())
        .arg(size.height())
        .arg(MaxSourceSide)
        .arg(MaxSourcePixels / 1000000);
}

// The largest picture file: an uncompressed picture of MaxSourcePixels at four bytes a pixel,
// with room for its header and palette.
constexpr qint64 LargestPictureFileBytes = MaxSourcePixels * 4 + 64 * 1024;

// Opens a picture or ".bin" file: one that is no regular file, or larger than any of its
// kind, is named with text 99113; another that cannot be opened is refused without a word,
// as ever.
bool openPictureFile(QFile& file, const QString& path, qint64 maxBytes) {
    const FileCheck check = OpenRegularFile(file, path, maxBytes);
    if (check.named())
        Report(GetLanguageText("OTHER", 99113) + u"\r\n"_s + FileRefusalText(path, check),
               ReportIcon::Warning);
    return check.ok();
}

// The opened picture replaces the one held, and the user is told.
bool takePicture(RadioPicture& pic, const QByteArray& data, const QString& note) {
    pic.data = data;
    pic.loaded = true;
    Report(note);
    return true;
}

} // namespace

bool PictureForm::OpenPicture(const QString& path) {
    QFile file;
    if (!openPictureFile(file, path, LargestPictureFileBytes)) return false;
    QImageReader reader(&file);
    // The size its header declares, before anything is decoded.
    const QSize declared = DeclaredExtent(reader.size());
    if (declared.isValid() && !IsConvertibleSize(declared)) {
        Report(TooLargeText(declared));
        return false;
    }
    const QImage image = reader.read();
    if (image.isNull()) return false;
    if (!IsConvertibleSize(image.size())) {
        Report(TooLargeText(image.size()));
        return false;
    }
    return takePicture(pic_, PictureToPixels(image), ProgramText(2351));
}

bool PictureForm::OpenBin(const QString& path) {
    QFile file;
    // Only the file's first PicBytes are read: a longer file costs no more.
    if (!openPictureFile(file, path, std::numeric_limits<qint64>::max())) return false;
    if (file.size() < PicBytes) {
        Report(FileFailureText(GetLanguageText("OTHER", 99113), path, ProgramText(2352)),
               ReportIcon::Warning);
        return false;
    }
    const QByteArray data = file.read(PicBytes);
    if (data.size() != PicBytes) return false;
    return takePicture(pic_, data, ProgramText(2353));
}

bool PictureForm::SaveBin(const QString& path) {
    if (pic_.data.size() < PicBytes || !SaveWholeFile(path, pic_.data.left(PicBytes))) return false;
    Report(ProgramText(2354));
    return true;
}

bool PictureForm::MayWrite() const {
    if (pic_.loaded) return true;
    Report(nothingToWriteText());
    return false;
}

void PictureForm::TakeRead(const PagedImage& commData) {
    pic_.data = GetPicFromCommData(commData, kind_);
    pic_.loaded = true;
}

} // namespace hrx
