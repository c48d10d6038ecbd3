#pragma once
// The mode dialog ("Frm_ToolMode") without its widgets: two boxes over the program-wide modes
// SameName (Program().SameName: names may repeat where the editors and the CSV lists otherwise
// want them unique) and Blind (Shell().Blind: stored only). OK stores both in memory and in
// the keys "SameName" and "blind" of "mysetup.ini" as "1" or "0"; Cancel stores nothing.

#include <QString>

namespace hrx {

class ModeChoice {
public:
    ModeChoice();

    static QString formName() { return QStringLiteral("Frm_ToolMode"); }
    QString windowTitle() const;
    QString okCaption() const;
    QString cancelCaption() const;
    // The captions of box 0 (SameName) and box 1 (Blind): Chinese in the default edition, the
    // first then on two lines, else fixed English texts.
    QString caption(int box) const;

    bool sameName() const { return sameName_; }
    bool blind() const { return blind_; }
    void setSameName(bool on) { sameName_ = on; }
    void setBlind(bool on) { blind_ = on; }

    // OK. False when "mysetup.ini" could not be written: the modes then hold for this run.
    bool accept();

private:
    bool sameName_ = false;
    bool blind_ = false;
};

} // namespace hrx
