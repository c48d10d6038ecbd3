// The main of every widget test program: one QApplication that lives for the whole run and
// goes before the test framework's statics, so nothing outlives it at exit.

#include <QApplication>

#include <gtest/gtest.h>

// The leak checker's defaults for the widget tests: the system font library keeps its cache
// until the process ends, which is not a leak of the program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv) {
    // Test discovery runs the program before ctest sets the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
