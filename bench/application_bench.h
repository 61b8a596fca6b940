#pragma once

#include <QApplication>

// The one QApplication of a benchmark of windows, offscreen unless QT_QPA_PLATFORM says
// otherwise; made at the first call and kept until the program ends.
inline void DemarrerApplication() {
    static const QApplication* const instance = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "vistrelle-bench";
        static char* argv[] = {nom, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)instance;
}
