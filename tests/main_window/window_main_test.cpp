// The one main() of window_tests: widgets need a QApplication before the first test runs.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "desktop/files/settings.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Own curves and preferences go to folders of this run, never to the user's.
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    QApplication application(argc, argv);
    nameApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
