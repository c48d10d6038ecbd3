// The least a Qt program with a grid does: one empty QTableView shown and painted. The
// start-up bench times this program beside the shell; it speaks the bench's child protocol
// (benchchild.h): "shown" when the window is up, then its resident memory a second later.

#include "benchchild.h"

#include <QApplication>
#include <QTableView>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTableView view;
    view.resize(hrx::bench::WindowWidth, hrx::bench::WindowHeight);
    view.show();
    hrx::bench::WaitUntilPainted(view);
    return hrx::bench::ReportShownAndMemory(app);
}
