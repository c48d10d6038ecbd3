#pragma once
// The picture window's commands without widgets: its texts, the picture-file conversion, the
// raw ".bin" files and the picture a read from the radio brought. Messages go through
// Report(); a file that cannot be read or converted ends a command silently and changes
// nothing.

#include "radiopicture.h"

#include <QString>

namespace hrx {

class PagedImage;

// The buttons of the picture window, in their order.
enum class PictureButton { OpenPicture, OpenBin, SaveBin, Read, Write };

class PictureForm {
public:
    // `picKind`: 0 the boot picture, 1 and 2 the standby pictures.
    explicit PictureForm(int picKind, RadioPicture& picture = Picture());

    int picKind() const { return kind_; }
    const RadioPicture& picture() const { return pic_; }

    QString caption() const;
    QString buttonText(PictureButton button) const;
    // The file dialogs' filters: "<text> (*.bmp;*.jpg)", "<text> (*.bin)".
    QString pictureFilter() const;
    QString openBinFilter() const;
    QString saveBinFilter() const;
    // The questions of a read and a write and the message when there is nothing to write.
    QString readQuestion() const;
    QString writeQuestion() const;
    QString nothingToWriteText() const;

    // Converts a ".bmp" or ".jpg" file; "Open Picture OK". A picture beyond the size the
    // conversion takes (IsConvertibleSize) is refused with a message before it is decoded.
    bool OpenPicture(const QString& path);
    // The first 40,960 bytes of a ".bin" file; "Open Bin OK". A shorter file shows text
    // 99113 only, with the file and that it is too short, and leaves the picture as it was.
    bool OpenBin(const QString& path);
    // The picture's 40,960 bytes as the whole file; "Save Bin OK".
    bool SaveBin(const QString& path);
    // Whether a write may start; without a picture the nothing-to-write message is shown.
    bool MayWrite() const;
    // After a successful read: the picture's area of the radio memory image.
    void TakeRead(const PagedImage& commData);

private:
    int kind_;
    RadioPicture& pic_;
};

} // namespace hrx
