#pragma once
// The staged progress display of long work on the user-interface thread (refills of the list
// grids, imports). The work is declared as stages, each with its number of steps; a stage bar
// shows the stages done and a step bar the current stage. The display closes itself after the
// last step of the last stage.
//
// Calling order: Reset_Show_Progress, Add_Show_Progress_Stage once per stage,
// Start_Show_Progress, then Next_Show_Progress_Index after every step (and
// Next_Show_Progress_Stage where the caller counts stages itself); EndShow_Progress when the
// work stops early.
//
// The counters live here without widgets; the progress window installs a ProgressView that
// shows them. Without a view the counters run and nothing is shown.

#include <QString>

#include <array>

namespace hrx {

// Bars of the display.
inline constexpr int StageBar = 0;
inline constexpr int StepBar = 1;
// Stages that can be declared; further ones are ignored.
inline constexpr int MaxProgressStages = 101;

struct ShowProgressState {
    int StageIndex = 0;
    int StageCount = 0;
    std::array<int, MaxProgressStages> StageTotals{};
    int StepIndex = 0;
    bool ProgressShown = false;
    // The values the two bars show (0-100).
    std::array<int, 2> BarValue{};
    QString Text;
};

// The program-wide display state.
ShowProgressState& ShowProgress();

// What shows the display. `yield` lets the user interface process its pending events; it is
// called only when the step bar changes.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void showDisplay(const QString& text) = 0;
    virtual void setBar(int bar, int value) = 0;
    virtual void hideDisplay() = 0;
    virtual void yield() = 0;
    // The window is to come to the front (the main window's activation and tree click while
    // the display is shown).
    virtual void raiseDisplay() {}
};

// Installs the view (nullptr: none) and returns the previous one; the caller keeps ownership.
ProgressView* SetProgressView(ProgressView* view);

void Reset_Show_Progress();
// A stage of `total` steps; a total of 0 or less declares nothing.
void Add_Show_Progress_Stage(int total);
// Shows the display with its text line; a display already shown only takes the new text.
void Start_Show_Progress(const QString& text);
void Next_Show_Progress_Index();
void Next_Show_Progress_Stage();
void EndShow_Progress();
// Refreshes the stage bar (StageBar, which also restarts the step bar) or the step bar.
void Update_Show_Progress(int kind);
int Limit_Progress_Value(int v, int low, int high);
// v x 100 / total to the nearest whole number, halves to even; 0 for a total of 0 or less.
int ProgressPercent(long long v, long long total);

// True while the display is shown; the main window then only hands over to it.
bool ProgressShown();
// Brings the shown display to the front (what the main window's activation and tree click do
// while it is shown).
void RaiseShowProgress();

} // namespace hrx
