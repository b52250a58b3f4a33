// Scene files on disk (their bytes: tests/app/scene_file_test.cpp): what is written reads back
// as the same scene, and a fault names the file.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "desktop/files/scene_file.h"
#include "tests/app/file_fixtures.h"

namespace {


TEST(SceneFile, FileMessagesNameTheFile) {
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("Unterricht 3.orbilux"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": ");
    file.close();
    EXPECT_TRUE(readSceneFile(broken).error.starts_with(
        "Die Datei „Unterricht 3.orbilux“ kann nicht gelesen werden: sie bricht"));
    EXPECT_NE(readSceneFile(dir.filePath(QStringLiteral("fehlt.orbilux"))).error.find("„fehlt.orbilux“"),
              std::string::npos);

    const QString written = dir.filePath(QStringLiteral("gut.orbilux"));
    ASSERT_TRUE(writeSceneFile(written, unusualScene()).isEmpty());
    EXPECT_EQ(readSceneFile(written).scene, unusualScene());
    EXPECT_TRUE(writeSceneFile(dir.filePath(QStringLiteral("kein/Ordner.orbilux")), {})
                    .contains(QStringLiteral("„Ordner.orbilux“")));
}

}  // namespace
