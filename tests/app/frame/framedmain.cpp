// The main of the framed-window tests: the virtual display with its window manager comes
// first, then the application on it (or on the offscreen platform when there is none, where
// the tests skip or fail with the reason).

#include "framedisplay.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<hrx::test::FramedDisplay> display;

} // namespace

namespace hrx::test {

const FramedDisplay& TestDisplay() {
    return *display;
}

} // namespace hrx::test

// As for every widget test: the font library's cache lives until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv) {
    // A home of its own: the program's settings (where the main window's place is kept) are
    // not those of the other test programs that run beside this one.
    const QTemporaryDir home;
    if (home.isValid()) {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    }
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    display = std::make_unique<hrx::test::FramedDisplay>(!listing);
    if (display->name().empty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", display->name().c_str());
        qunsetenv("XAUTHORITY");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    display.reset(); // the display outlives the application's connection to it
    return result;
}
