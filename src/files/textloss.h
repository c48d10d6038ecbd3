#pragma once
// What a write would lose of the codeplug's texts. A text field keeps a text shorter than the
// working codeplug holds it when its bytes in the code page run past the field's width, or when
// it holds a character the code page (or the 7-bit packed contact form) lacks: the program's
// editors cut a text on entry, but one read from the radio or an app-data file comes in whole.
// The save and the CSV and app-data exports look before they write, through one walk over the
// texts a body of the file carries (the layout tables' own), and the user may cancel.

#include "core/records/codeplug.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace hrx {

class Questions;

struct TextLoss {
    // The list by the numbers of the list files (0 channels, 1 radio IDs, ... 37 encryption
    // codes); -1 for the settings records no list file names.
    int list = -1;
    int number = 0; // the record's number in its list, from 1; 0 for a settings record
    QString text;   // as the codeplug holds it
    QString kept;   // as the file would keep it
    bool operator==(const TextLoss&) const = default;
};

struct TextLosses {
    static constexpr int Shown = 5;
    qsizetype count = 0;
    std::vector<TextLoss> first; // the first Shown of them, in body order
    bool none() const { return count == 0; }
};

// How the writer turns a text into bytes.
enum class TextWrite {
    FileFields, // the codeplug file: each field its width, the packed contacts 7-bit characters
    CodePage,   // the CSV and app-data files: the whole text in the code page
};

// The texts of `cp` that a write in `codePage` would not keep whole; `englishEdition` as the
// save packs the digital contacts. With `lists`, only the texts of the lists it accepts (by
// the numbers above, -1 for the settings records no list file names).
TextLosses FindTextLosses(const Codeplug& cp, const QByteArray& codePage, TextWrite write,
                          bool englishEdition = false,
                          const std::function<bool(int list)>& lists = {});

// When texts would be lost, asks whether to write all the same, naming how many and the first
// few (their list, record and what becomes of them): the save's question, or the export's.
// True when nothing is lost or the answer is OK.
bool MayWriteDespiteLosses(const TextLosses& losses, TextWrite write, Questions& ask);

} // namespace hrx
