/*
 * Writes an animation frame by frame into a sink chosen by the file name: a GIF encoded by
 * GifWriter into a QSaveFile, or a series of PNG files, each saved on its own. exportAnimation
 * checks the request, draws frame 1 from the scene as given and each later frame after one
 * stepAnimation on a private copy, and hands each image to the sink. A sink gets add for each
 * frame, then finish once; on a failure or cancellation it gets discard instead, which removes
 * what it has written.
 */
#include "desktop/export/animation_export.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <memory>
#include <vector>

#include "app/animation_step.h"
#include "app/scene.h"
#include "desktop/export/gif_writer.h"
#include "desktop/export/picture_export.h"
#include "ugraph/viewport.h"

namespace {

// Where frames go, one after another.
class FrameSink {
public:
    virtual ~FrameSink() = default;
    virtual bool add(const QImage& frame) = 0;
    virtual bool finish() = 0;
    // Removes whatever was written so far.
    virtual void discard() = 0;
};

class GifSink final : public FrameSink {
public:
    // When the file cannot be opened no writer exists, so add and finish return false and the
    // export fails at its first frame.
    GifSink(const QString& fileName, int delayMs) : file_(fileName) {
        if (file_.open(QIODevice::WriteOnly)) writer_ = std::make_unique<GifWriter>(file_, delayMs);
    }
    bool add(const QImage& frame) override { return writer_ != nullptr && writer_->add(frame); }
    // commit is reached only after the writer has closed the GIF cleanly; until then the target
    // file is not touched.
    bool finish() override { return writer_ != nullptr && writer_->finish() && file_.commit(); }
    void discard() override { file_.cancelWriting(); }

private:
    QSaveFile file_;  // the file appears only when complete
    std::unique_ptr<GifWriter> writer_;
};

class PngSeriesSink final : public FrameSink {
public:
    explicit PngSeriesSink(const QString& pattern) : pattern_(pattern) {}
    // Numbers start at 1 and follow the count of files already saved, so the third frame asks for
    // number 3.
    bool add(const QImage& frame) override {
        const QString name = QString::fromStdString(
            pngSeriesFrameName(pattern_.toStdString(), static_cast<int>(written_.size()) + 1));
        QSaveFile file(name);
        if (!file.open(QIODevice::WriteOnly) || !frame.save(&file, "PNG") || !file.commit())
            return false;
        // Only committed names are remembered, so discard removes just the files this sink saved.
        written_.push_back(name);
        return true;
    }
    bool finish() override { return true; }
    void discard() override {
        for (const QString& name : written_) QFile::remove(name);
        written_.clear();
    }

private:
    QString pattern_;
    std::vector<QString> written_;
};

}  // namespace

ExportOutcome exportAnimation(const Scene& scene, const TFGraph* graph, QSize size,
                              const AnimationFile& animation,
                              const std::function<bool(int)>& progress) {
    const std::string file = animation.file.toStdString();
    // A bad name, a frame count outside 1..MaxAnimationFrames or an empty size fails before any
    // sink is made or file opened.
    if (!animationFileProblem(file).empty() || animation.frames < 1 ||
        animation.frames > MaxAnimationFrames || size.isEmpty())
        return ExportOutcome::Failed;
    std::unique_ptr<FrameSink> sink;
    if (isPngSeriesName(file))
        sink = std::make_unique<PngSeriesSink>(animation.file);
    else
        sink = std::make_unique<GifSink>(animation.file, animation.delayMs);

    // Each tick reads the Viewport the frame before left, as the window's timer does; the
    // screen's mapping comes back afterwards.
    const ScopedViewport screenMapping;
    // Only the copy is stepped; the caller's scene stays as it was.
    Scene running = scene;
    for (int frame = 1; frame <= animation.frames; ++frame) {
        if (frame > 1) stepAnimation(running, size.width(), size.height());
        if (!sink->add(scenePicture(running, graph, size.width(), size.height()))) {
            sink->discard();
            return ExportOutcome::Failed;
        }
        // Progress is asked after the frame is stored, so cancelling at frame 5 also removes the
        // five frames already written.
        if (progress && !progress(frame)) {
            sink->discard();
            return ExportOutcome::Cancelled;
        }
    }
    if (!sink->finish()) {
        sink->discard();
        return ExportOutcome::Failed;
    }
    return ExportOutcome::Written;
}
