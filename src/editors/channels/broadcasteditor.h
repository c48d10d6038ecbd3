#pragma once
// The FM broadcast channel editor (view 13: 100 channels and the FM VFO, record 101) and the
// AM air-band channel editor (view 9: 256 channels and the AM VFO, record 257), without
// widgets. Both edit a frequency, a scan choice and a name; they differ in band, format,
// default name and reference repair (the tables in broadcasteditor.cpp). The shown values
// live here until the save writes them; Cancel (dropping the editor) changes nothing.
//
// The dialog forwards the user's typing and reads everything back after each call.

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <tuple>

namespace hrx {

inline constexpr int AmChannelView = ViewNumber(View::AmChannels);
inline constexpr int FmChannelView = ViewNumber(View::FmChannels);

enum class BroadcastBand { Fm, Am };

// A typed frequency as the box shows it after it was left: the empty text for no number,
// else the number within the band's limits (the band message and the nearer limit when it
// was outside), FM as "#0.00", AM as "#0.00000". The AM frequency is not snapped to a step.
QString FormatBroadcastFre(BroadcastBand band, const QString& text, const BandLimits& limits);

class BroadcastChannelEditor : public FramedEditor {
public:
    // Works on the context's row of the band's list; call load() to show it.
    BroadcastChannelEditor(Codeplug& cp, BroadcastBand band, const EditorContext& context);

    // The load sequence: shows the record of the current row.
    void load();

    // ---- What the dialog shows ----
    BroadcastBand band() const { return band_; }
    int view() const { return frame_.view(); }
    bool isVfo() const { return frame_.row() == frame_.last(); }
    QString title() const;
    // Frequency (Label1(0)), name (Label1(1)) and scan (Label2(0)) captions.
    QString frequencyCaption() const;
    QString nameCaption() const;
    QString scanCaption() const;
    // The box limits: FM 6 characters, AM 9; names 16.
    int frequencyLength() const;
    const QString& frequency() const { return frequency_; }
    const QString& name() const { return name_; }
    const QStringList& scanChoices() const { return scanChoices_; }
    int scan() const { return scan_; }
    // The VFO's scan choice is fixed.
    bool scanEnabled() const { return !isVfo(); }

    // ---- User input ----
    void editFrequency(const QString& text) { frequency_ = text; }
    // The frequency box was left: tested and formatted.
    void leaveFrequency();
    void editName(const QString& text) { name_ = text.left(16); }
    void chooseScan(int row);

    // OK, Previous and Next. Never refused: an empty frequency frees a channel (the VFO keeps
    // its record), otherwise the record is written and in use; then the reference repair and
    // the move.
    SaveResult save(SaveAction action);

private:
    using Shown = std::tuple<QString, QString, int>;
    Shown shownValues() const { return {frequency_, name_, scan_}; }

    Codeplug& cp_;
    BroadcastBand band_;
    BandLimits limits_;
    QString frequency_;
    QString name_;
    QStringList scanChoices_;
    int scan_ = 0;
    ShownValues<Shown> shown_;
};

} // namespace hrx
