// The animation written to a file from the scene the window shows: its frames are the window's
// pictures tick by tick, the window is left as it was, and a cancelled or failed export leaves
// no file behind.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/animation_choice.h"
#include "desktop/export/animation_export.h"
#include "desktop/window/increment_spin_edit.h"
#include "desktop/window/scene_state.h"
#include "window_fixture.h"

namespace {

// Fixture that compares an export with the window's own pictures. gtest builds a new fixture for
// each test, so every test gets its own empty temporary directory, which QTemporaryDir deletes
// with its contents afterwards.
class AnimationExportTest : public WindowTest {
protected:
    // What the window shows now and after each of the next frames - 1 ticks.
    std::vector<QImage> windowFrames(int frames) {
        std::vector<QImage> pictures;
        // The first picture is taken after PB5P without a tick, and each later one after one
        // Timer1Timer call, so frames = 6 yields six pictures from five ticks. This moves the
        // window on, so callers use it only after checking the window state against the export.
        form->PB5P();
        pictures.push_back(form->picture());
        for (int i = 1; i < frames; ++i) {
            form->Timer1Timer();
            pictures.push_back(form->picture());
        }
        return pictures;
    }

    // Everything a tick may change.
    QStringList windowState() const {
        // Five values as text; comparing the list taken before an export with the one taken after
        // shows whether the export changed any of them.
        return {form->EditP->text(), form->E22->text(), form->E23->text(), form->E24->text(),
                QString::number(form->Rx12->value())};
    }

    // The export of the scene the window shows, at the size of its picture.
    ExportOutcome exported(const AnimationFile& animation,
                           const std::function<bool(int)>& progress = {}) {
        // The fixture's graph and the paint box's size are passed so the frames come out at the
        // size of form->picture(); the default progress function is empty.
        return exportAnimation(gatherScene(*form), graph.get(), form->paintbox1->size(),
                               animation, progress);
    }

    QTemporaryDir dir;
};

std::vector<QImage> gifFrames(const QString& file, int* delay = nullptr) {
    QImageReader reader(file, "gif");
    std::vector<QImage> frames;
    // Reads until read() gives a null image, which happens at the end of the file or on a read
    // error.
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        // Qt tells a frame's delay once it has read it.
        if (delay && frames.empty()) *delay = reader.nextImageDelay();
        // Frames are converted to RGB32, as the window's pictures are below, so both sides of the
        // comparison have one format.
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    }
    return frames;
}

TEST_F(AnimationExportTest, GifFramesAreThePicturesOfTheWindowsTicks) {
    // Each starts just before a bounce, so the reversal is in the file as well.
    const struct {
        AnimationChoice choice;
        QLineEdit* field;
        const char* value;
        double increment;
    } cases[] = {{AnimateParameter, form->EditP, "9,99", 0.01},
                 {AnimateRadius, form->E22, "0,15", -0.05},
                 {AnimateCentreX, form->E24, "5,9", 0.05},
                 {AnimateCentreY, form->E23, "-5,15", -0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Values are written with a decimal comma, as typed into the field. The increment goes to
        // Rx12, and the index set in ComboBox1 chooses what moves.
        c.field->setText(QString::fromUtf8(c.value));
        form->Rx12->setValue(c.increment);
        form->ComboBox1->setCurrentIndex(c.choice);
        const QStringList before = windowState();
        const QString file = dir.filePath(QStringLiteral("animation.gif"));
        // Six frames with a delay of 250, which gifFrames must read back as the first frame's
        // delay.
        ASSERT_EQ(exported({file, 6, 250}), ExportOutcome::Written);
        EXPECT_EQ(windowState(), before) << "the window is left as it was";

        int delay = 0;
        const std::vector<QImage> written = gifFrames(file, &delay);
        // Taken only now, after the window-state check, because windowFrames itself ticks the
        // window.
        const std::vector<QImage> expected = windowFrames(6);
        EXPECT_EQ(delay, 250);
        ASSERT_EQ(written.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(written[i] == expected[i].convertToFormat(QImage::Format_RGB32))
                << "frame " << i + 1;
        // Keeps a file of identical frames from passing: the scene must have moved between the
        // first frame and the last.
        EXPECT_NE(expected.front(), expected.back());
    }
}

// The teaching views' animations move A and s on every tick, not only on the first.
TEST_F(AnimationExportTest, PointAndSlowMotionMoveInEveryFrame) {
    const struct {
        AnimationChoice choice;
        void (*switchOn)(TeachingViews&);
    } cases[] = {{AnimatePoint, [](TeachingViews& v) { v.pointPair = true; }},
                 {AnimateTransition, [](TeachingViews& v) { v.slowMotion = true; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // The scene is gathered from the window and then changed, so the teaching view is switched
        // on only for the export, not in the window.
        Scene scene = gatherScene(*form);
        scene.animation = c.choice;
        c.switchOn(scene.views);
        const QString pattern = dir.filePath(QStringLiteral("zug-%d.png"));
        ASSERT_EQ(exportAnimation(scene, graph.get(), QSize(400, 300), {pattern, 4, 20}),
                  ExportOutcome::Written);
        // Compares frame 1 with 2, 2 with 3 and 3 with 4, so every tick must change the picture.
        for (int i = 1; i < 4; ++i) {
            SCOPED_TRACE(i);
            const auto frame = [&pattern](int number) {
                return QImage(QString::fromStdString(
                    pngSeriesFrameName(pattern.toStdString(), number)));
            };
            EXPECT_NE(frame(i), frame(i + 1));
        }
    }
}

TEST_F(AnimationExportTest, PngSeriesIsNumberedFromOne) {
    const QString pattern = dir.filePath(QStringLiteral("bild-%03d.png"));
    form->ComboBox1->setCurrentIndex(AnimateRadius);
    ASSERT_EQ(exported({pattern, 3, 20}), ExportOutcome::Written);
    // The exact list also shows that no fourth frame or other file was written.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"bild-001.png", "bild-002.png", "bild-003.png"}));
    const std::vector<QImage> expected = windowFrames(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QImage(QString::fromStdString(pngSeriesFrameName(pattern.toStdString(), i + 1)))
                      .convertToFormat(QImage::Format_RGB32),
                  expected[i].convertToFormat(QImage::Format_RGB32));
}

TEST_F(AnimationExportTest, CancelledOrFailedExportLeavesNoFile) {
    const struct {
        const char* name;
        ExportOutcome outcome;
    } cases[] = {{"abbruch.gif", ExportOutcome::Cancelled},
                 {"abbruch-%02d.png", ExportOutcome::Cancelled},
                 {"fehlt/bild.gif", ExportOutcome::Failed},
                 {"fehlt/bild-%d.png", ExportOutcome::Failed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = windowState();
        // The callback returns true while done is below 3. The cancelled cases expect exactly
        // three calls, so the export must stop asking once the callback has returned false.
        int calls = 0;
        const ExportOutcome outcome =
            exported({dir.filePath(QString::fromUtf8(c.name)), 5, 20}, [&calls](int done) {
                ++calls;
                return done < 3;
            });
        EXPECT_EQ(outcome, c.outcome);
        // Holds for both outcomes: neither a partial GIF nor the PNG frames written before the
        // stop may remain.
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
        EXPECT_EQ(windowState(), before);
        if (c.outcome == ExportOutcome::Cancelled) {
            EXPECT_EQ(calls, 3);
        }
    }
}

TEST_F(AnimationExportTest, RunningAnimationGoesOnAfterTheExport) {
    // D10C leaves Timer1 running, and the export must not stop it.
    form->D10C();
    ASSERT_TRUE(form->Timer1->isActive());
    ASSERT_EQ(exported({dir.filePath(QStringLiteral("a.gif")), 2, 20}), ExportOutcome::Written);
    EXPECT_TRUE(form->Timer1->isActive());
    form->D10C();
}

}  // namespace
