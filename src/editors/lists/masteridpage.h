#pragma once
// The master-ID dialog without widgets: the master code (a number), its name and the switch
// that turns it on. It shows the record when loaded and writes it on OK; nothing before.

#include "core/records/codeplug.h"

#include <QString>

namespace hrx {

class MasterIdPage {
public:
    static constexpr int CodeLength = 8;
    // The name box takes exactly what the record's name field holds.
    static constexpr int NameLength = FixedText<16>::Size;
    static constexpr int32_t MaxCode = 16776415; // FFFCDF

    explicit MasterIdPage(Codeplug& cp) : cp_(cp) {}
    void load();

    static QString title();
    // lblLabel3(0) and (1), and the check box.
    static QString caption(int label);
    static QString switchCaption();

    const QString& code() const { return code_; }
    // Digits only, at most CodeLength; a pasted text with anything else empties the box.
    void editCode(const QString& text);
    // Leaving the box: a number becomes its plain decimal text within 1..MaxCode, anything
    // else the empty text.
    void leaveCode();

    const QString& name() const { return name_; }
    void editName(const QString& text);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    // Writes the record; refused with a message (and nothing written) when the code box is
    // empty. A code typed but not yet left is normalised first; a code shown and never
    // touched is written as it was, 0 included.
    bool ok();

private:
    Codeplug& cp_;
    QString code_;
    bool codeEdited_ = false;
    QString name_;
    bool enabled_ = false;
};

} // namespace hrx
