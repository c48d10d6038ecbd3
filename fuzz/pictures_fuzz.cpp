// Feeds the picture window's readers. The first byte chooses the reader and the picture
// (boot or standby, byte / 3 modulo 3):
//   byte % 3 == 0  a picture file (".bmp", or ".jpg" with bit 7), converted to the radio's
//                  160 x 128 pixels;
//   byte % 3 == 1  a raw ".bin" picture file;
//   byte % 3 == 2  the picture's area of the radio memory after a read, the rest laid from
//                  its start.
// A picture taken is shown again as an image, as the window does.
#include "fuzzsupport.h"

#include "codec/codecstate.h"
#include "codec/pagedimage.h"
#include "link/picturetransfer.h"
#include "tools/pictures/picturefile.h"
#include "tools/pictures/radiopicture.h"

using namespace hrx;
using namespace hrx::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = Bytes(data, size);
    ByteTaker in(input);
    const uint8_t choice = in.next();
    const int kind = choice / 3 % 3;
    RadioPicture picture;
    PictureForm form(kind, picture);
    // The readers open only the path they are given: the file of the input before is written
    // over (or, of another name, left beside it), not removed first.
    const Scratch& scratch = Scratch::get();
    bool taken = false;
    switch (choice % 3) {
    case 0:
        taken = form.OpenPicture(scratch.write(choice & 0x80 ? QStringLiteral("picture.jpg")
                                                             : QStringLiteral("picture.bmp"),
                                               in.rest()));
        break;
    case 1:
        taken = form.OpenBin(scratch.write(QStringLiteral("picture.bin"), in.rest()));
        break;
    default: {
        // The memory image of a transfer, as the read leaves it.
        static PagedImage image(CommDataBegin, CommDataEnd);
        image.clear();
        const QByteArrayView bytes =
            in.rest().first(std::min<qsizetype>(in.rest().size(), PicAreaBytes));
        image.setBytes(PicAreaStart(kind), bytes.toByteArray());
        form.TakeRead(image);
        taken = true;
        break;
    }
    }
    if (taken) {
        if (picture.data.size() != PicBytes) Broken("a picture of another size was taken");
        if (PixelsToPicture(picture.data).size() != QSize(PicWidth, PicHeight))
            Broken("a picture shows at another size");
    }
    return 0;
}
