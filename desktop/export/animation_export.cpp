#include "desktop/export/animation_export.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <memory>
#include <vector>

#include "desktop/export/gif_writer.h"
#include "desktop/window/tform1.h"

namespace {

// One printf-style number in a PNG series' name: %d, %3d or %03d.
const QRegularExpression& numberPattern() {
    static const QRegularExpression pattern(QStringLiteral("%(0?)([1-9]?)d"));
    return pattern;
}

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
    GifSink(const QString& fileName, int delayMs) : file_(fileName) {
        if (file_.open(QIODevice::WriteOnly)) writer_ = std::make_unique<GifWriter>(file_, delayMs);
    }
    bool add(const QImage& frame) override { return writer_ != nullptr && writer_->add(frame); }
    bool finish() override { return writer_ != nullptr && writer_->finish() && file_.commit(); }
    void discard() override { file_.cancelWriting(); }

private:
    QSaveFile file_;  // the file appears only when complete
    std::unique_ptr<GifWriter> writer_;
};

class PngSeriesSink final : public FrameSink {
public:
    explicit PngSeriesSink(const QString& pattern) : pattern_(pattern) {}
    bool add(const QImage& frame) override {
        const QString name = pngSeriesFrameName(pattern_, static_cast<int>(written_.size()) + 1);
        QSaveFile file(name);
        if (!file.open(QIODevice::WriteOnly) || !frame.save(&file, "PNG") || !file.commit())
            return false;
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

// What a tick changes lives in the window's fields, sliders and spin boxes (the increment turns
// its sign at a bounce); all of it comes back after the export, and the timer runs again if it
// ran before.
class WindowSnapshot {
public:
    explicit WindowSnapshot(TForm1& form) : form_(form), timerWasRunning_(form.Timer1->isActive()) {
        form.Timer1->stop();
        for (auto* field : form.findChildren<QLineEdit*>())
            fields_.push_back({field, field->text()});
        for (auto* spin : form.findChildren<QDoubleSpinBox*>())
            spins_.push_back({spin, spin->value()});
        for (auto* slider : form.findChildren<QAbstractSlider*>())
            sliders_.push_back({slider, slider->value()});
    }
    ~WindowSnapshot() {
        for (const auto& [field, text] : fields_) field->setText(text);
        for (const auto& [spin, value] : spins_) spin->setValue(value);
        for (const auto& [slider, value] : sliders_) slider->setValue(value);
        form_.PB5P();
        if (timerWasRunning_) form_.Timer1->start();
    }
    WindowSnapshot(const WindowSnapshot&) = delete;
    WindowSnapshot& operator=(const WindowSnapshot&) = delete;

private:
    TForm1& form_;
    bool timerWasRunning_;
    std::vector<std::pair<QLineEdit*, QString>> fields_;
    std::vector<std::pair<QDoubleSpinBox*, double>> spins_;
    std::vector<std::pair<QAbstractSlider*, int>> sliders_;
};

}  // namespace

bool isPngSeriesName(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
}

QString pngSeriesFrameName(const QString& pattern, int number) {
    const auto match = numberPattern().match(pattern);
    const int width = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
    const QChar fill = match.captured(1).isEmpty() ? QLatin1Char(' ') : QLatin1Char('0');
    QString name = pattern;
    return name.replace(match.capturedStart(), match.capturedLength(),
                        QStringLiteral("%1").arg(number, width, 10, fill));
}

QString animationFileProblem(const QString& fileName) {
    if (fileName.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive)) return {};
    if (!isPngSeriesName(fileName))
        return QCoreApplication::translate("Orbilux",
                                           "eine Animation braucht eine Datei auf .gif oder eine "
                                           "PNG-Reihe wie bild-%03d.png, nicht „%1“")
            .arg(fileName);
    if (fileName.count(numberPattern()) != 1 || fileName.count(QLatin1Char('%')) != 1)
        return QCoreApplication::translate("Orbilux",
                                           "der Name einer PNG-Reihe braucht genau eine Nummer "
                                           "wie %03d, nicht „%1“")
            .arg(fileName);
    return {};
}

ExportOutcome exportAnimation(TForm1& form, const AnimationFile& animation,
                              const std::function<bool(int)>& progress) {
    if (!animationFileProblem(animation.file).isEmpty() || animation.frames < 1 ||
        animation.frames > MaxAnimationFrames)
        return ExportOutcome::Failed;
    std::unique_ptr<FrameSink> sink;
    if (isPngSeriesName(animation.file))
        sink = std::make_unique<PngSeriesSink>(animation.file);
    else
        sink = std::make_unique<GifSink>(animation.file, animation.delayMs);

    const WindowSnapshot snapshot(form);
    form.PB5P();
    for (int frame = 1; frame <= animation.frames; ++frame) {
        if (frame > 1) form.Timer1Timer();
        if (!sink->add(form.picture())) {
            sink->discard();
            return ExportOutcome::Failed;
        }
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
