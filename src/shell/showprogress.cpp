/*
 * Counts the steps and stages of long work in one shared state and turns them into the percentages
 * of two bars. A step either refreshes the step bar or, when it was the stage's last, moves on to
 * the next stage; after the last stage the display is hidden. The bars of an installed view are
 * set only when their value changes, and without a view the counting goes on just the same.
 */
#include "showprogress.h"

#include "core/services/reporter.h"

#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

ProgressView*& view() {
    static ProgressView* v = nullptr;
    return v;
}

bool stageInRange(int index) {
    return index >= 0 && index < MaxProgressStages;
}

void reportError(int a, int b) {
    Report(u"Next_Show_Progress_Index_Error:"_s + QString::number(a) + u","_s + QString::number(b));
}

} // namespace

ShowProgressState& ShowProgress() {
    static ShowProgressState state;
    return state;
}

// The view is not owned, so it must be taken out before it is destroyed; one installed while a
// display is shown is not told to show it.
ProgressView* SetProgressView(ProgressView* v) {
    return std::exchange(view(), v);
}

int ProgressPercent(long long v, long long total) {
    if (total <= 0) return 0;
    const bool negative = v < 0;
    const long long n = std::llabs(v) * 100;
    long long q = n / total;
    const long long twice = (n % total) * 2;
    // Halves go to the even number: 1 of 8 (12.5) gives 12, 3 of 8 (37.5) gives 38.
    if (twice > total || (twice == total && q % 2 != 0)) ++q;
    return int(negative ? -q : q);
}

int Limit_Progress_Value(int v, int low, int high) {
    if (v < low) return low;
    if (v > high) return high;
    return v;
}

// The stage totals stay; with StageCount at 0 the next declarations overwrite them from the front.
void Reset_Show_Progress() {
    ShowProgressState& s = ShowProgress();
    s.StageIndex = 0;
    s.StageCount = 0;
    s.StepIndex = 0;
}

void Add_Show_Progress_Stage(int total) {
    ShowProgressState& s = ShowProgress();
    if (total <= 0 || !stageInRange(s.StageCount)) return;
    s.StageTotals[size_t(s.StageCount)] = total;
    ++s.StageCount;
}

void Start_Show_Progress(const QString& text) {
    ShowProgressState& s = ShowProgress();
    s.Text = text;
    if (!s.ProgressShown) {
        // Every display starts with both bars at 0.
        s.BarValue = {0, 0};
        s.ProgressShown = true;
    }
    if (view()) view()->showDisplay(text);
}

void Next_Show_Progress_Index() {
    ShowProgressState& s = ShowProgress();
    ++s.StepIndex;
    if (!stageInRange(s.StageIndex)) {
        // Steps past the end of a finished display walk the stage index on; they stay silent.
        if (s.ProgressShown) reportError(s.StageIndex, s.StageCount);
        return;
    }
    // With two stages of 3 steps, steps 1 and 2 show 33 and 67; step 3 sets the stage bar to 50
    // and the step bar back to 0.
    if (s.StepIndex < s.StageTotals[size_t(s.StageIndex)])
        Update_Show_Progress(StepBar);
    else
        Next_Show_Progress_Stage();
}

void Next_Show_Progress_Stage() {
    ShowProgressState& s = ShowProgress();
    ++s.StageIndex;
    if (s.StageIndex < s.StageCount)
        Update_Show_Progress(StageBar);
    else
        EndShow_Progress();
}

void EndShow_Progress() {
    ShowProgressState& s = ShowProgress();
    if (!s.ProgressShown) return;
    // Cleared before the view is called, so that a repeated call ends above.
    s.ProgressShown = false;
    if (view()) view()->hideDisplay();
}

void Update_Show_Progress(int kind) {
    ShowProgressState& s = ShowProgress();
    if (kind == StageBar) {
        const int p = Limit_Progress_Value(ProgressPercent(s.StageIndex, s.StageCount), 0, 100);
        if (s.BarValue[StageBar] != p) {
            s.BarValue[StageBar] = p;
            if (s.ProgressShown && view()) view()->setBar(StageBar, p);
        }
        s.StepIndex = 0;
        Update_Show_Progress(StepBar);
    } else if (kind == StepBar) {
        if (!stageInRange(s.StageIndex)) {
            if (s.ProgressShown) reportError(s.StepIndex, 0);
            return;
        }
        const int total = s.StageTotals[size_t(s.StageIndex)];
        const int p = Limit_Progress_Value(ProgressPercent(s.StepIndex, total), 0, 100);
        // An unchanged percentage ends here, so a stage of 10,000 steps does not process events at
        // every one.
        if (s.BarValue[StepBar] == p) return;
        s.BarValue[StepBar] = p;
        // After the display ended the counters may still run; nothing is shown then.
        if (s.ProgressShown && view()) {
            view()->setBar(StepBar, p);
            view()->yield();
        }
    }
}

bool ProgressShown() {
    return ShowProgress().ProgressShown;
}

void RaiseShowProgress() {
    if (ProgressShown() && view()) view()->raiseDisplay();
}

} // namespace hrx
