// Opening the digital contact picker on a full list: 500,000 contacts in use, the size of the
// received-contact database. It times the picker's model (the offered entries filtered, sorted
// by name and the preset marked) and the whole dialog on the offscreen platform (model, grid,
// first layout), and prints each against the 100 ms goal.
//
// Usage: bench_contactpicker [runs]   (default 5; the best run counts)

#include "editors/lists/ui/contactpickerdialog.h"

#include "core/lists/lookups.h"

#include "benchutil.h"
#include "rxcontactsfill.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr double GoalMs = 100.0;

double Best(int runs, const std::function<void()>& work) {
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

void Row(const char* what, double ms) {
    std::printf("%-40s %8.1f ms   %.2f x the 100 ms goal\n", what, ms, ms / GoalMs);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const auto cp = hrx::bench::FullRxContacts();
    const hrx::Contacts* records = cp->RxContacts.data();
    const int count = cp->RxContacts.size();
    // The caller's contact lies in the middle of the order.
    hrx::ContactPick preset;
    preset.caption = cp->RxContacts[250000].Name.text();
    preset.id = cp->RxContacts[250000].Code;
    preset.typeText = hrx::CallTypeToText(cp->RxContacts[250000].Call_Type);

    int offered = 0;
    const double model = Best(runs, [&] {
        const hrx::ContactPickerModel m(records, count, preset);
        offered = m.entryCount();
    });
    const double dialog = Best(runs, [&] {
        hrx::ContactPickerDialog d(records, count, preset);
        d.show();
        QApplication::processEvents();
    });
    std::printf("contacts: %d in use, %d offered, best of %d runs\n", count, offered, runs);
    Row("picker model (filter, sort, mark)", model);
    Row("picker dialog opened (offscreen)", dialog);
    std::printf("peak memory: %.0f MB\n", hrx::bench::PeakMegabytes());
    return 0;
}
