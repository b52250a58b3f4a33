// A scene file survives the program being killed while it saves: whenever the saving process
// dies, the file holds one complete scene, the old one or the new one.
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/files/scene_file.h"

namespace {

// Large scenes, so that a save (written, flushed to disk, renamed: about 10 ms here) takes
// long enough for most kills to land in the middle of one.
Scene bigScene(char letter, AnimationChoice animation) {
    Scene scene;
    for (std::string* field : {&scene.xFormula, &scene.yFormula, &scene.p, &scene.from, &scene.to,
                           &scene.centreX, &scene.centreY, &scene.radius})
        *field = std::string(32767, letter);
    scene.animation = animation;
    return scene;
}

TEST(SceneKill, KilledWhileSavingLeavesTheOldOrTheNewSceneWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unterricht.orbilux"));
    const Scene scenes[] = {bigScene('A', AnimateRadius), bigScene('B', AnimateCentreX)};
    // How long a save takes here (much longer in a sanitizer build or on a busy machine): the
    // kills fall anywhere in the first few saves, so that the child gets through some of them.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(writeSceneFile(path, scenes[0]).isEmpty());
    const auto save = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);

    std::mt19937 random(12);
    std::uniform_int_distribution<long long> delayMicroseconds(
        0, std::max<long long>(60000, 6 * save.count()));
    int seen[2] = {0, 0};
    constexpr int Kills = 100;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned i = 0;; ++i) writeSceneFile(path, scenes[i % 2]);
        }
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const SceneRead read = readSceneFile(path);
        ASSERT_TRUE(read.error.empty()) << "kill " << kill << ": " << read.error;
        ASSERT_TRUE(read.scene == scenes[0] || read.scene == scenes[1]) << "kill " << kill;
        ++seen[read.scene == scenes[0] ? 0 : 1];
    }
    // The child does nothing but save, so nearly every kill lands in the middle of a save;
    // both scenes turning up shows that the saves went on between the kills.
    RecordProperty("old_scene", seen[0]);
    RecordProperty("new_scene", seen[1]);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    // Qt writes into an unnamed file and gives it a name only to rename it over the scene; a
    // kill between those two steps leaves that temporary beside the scene (nothing can clean
    // up after SIGKILL). Anything else beside the scene would be a fault.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
        if (name == QStringLiteral("unterricht.orbilux")) continue;
        EXPECT_TRUE(name.startsWith(QStringLiteral("unterricht.orbilux.")))
            << name.toStdString() << " is no temporary of the save";
    }
}

}  // namespace
