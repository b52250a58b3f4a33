// What the formula feedback and the view settings cost: the default redraw with its check of
// the fields, the check alone, and the presentation picture at 1920 x 1080 beside the classic
// one at the same size.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "fktint/formula_diagnosis.h"
#include "app/formula_feedback.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/tform1.h"

#include "start_window.h"

namespace {

using DefaultWindow = StartWindow;

void repeated(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
}

// The redraw every handler ends in: the picture drawn off-screen and shown, then the window's
// bookkeeping (the undo step, the teaching panel, the fields checked).
void BM_DefaultRedrawWithCheck(benchmark::State& state) {
    DefaultWindow window;
    for (auto _ : state) window.form.PB5P();
}
BENCHMARK(BM_DefaultRedrawWithCheck)->Apply(repeated);

// The same picture drawn off-screen alone, at the same size: what a redraw costs beyond this
// is the presenting and the bookkeeping.
void BM_DefaultDrawingOnly(benchmark::State& state) {
    DefaultWindow window;
    const QSize size = window.form.paintbox1->size();
    for (auto _ : state)
        benchmark::DoNotOptimize(window.form.renderPicture(size.width(), size.height()));
}
BENCHMARK(BM_DefaultDrawingOnly)->Apply(repeated);

// The check of a redraw after a field changed: the two curve formulas and the six number
// fields diagnosed, the tints and the line kept as they are. A redraw that changed no input
// of the check skips it; here X's formula alternates between two that are read alike, so
// each pass checks (the field's setText is part of the figure).
void checkAfterEachChange(benchmark::State& state, const QString& y, const QString& x1,
                          const QString& x2) {
    DefaultWindow window;
    window.form.Edit2->setText(y);
    bool first = true;
    for (auto _ : state) {
        window.form.Edit1->setText(first ? x1 : x2);
        first = !first;
        window.form.showFormulaFeedback();
    }
}

void BM_FieldCheckDefault(benchmark::State& state) {
    checkAfterEachChange(state, QStringLiteral("2*COS(K)"), QStringLiteral("SIN(K+P)"),
                         QStringLiteral("SIN(P+K)"));
}
BENCHMARK(BM_FieldCheckDefault)->Apply(repeated);

// The same with a rejected formula in each curve field, so that messages are written and shown.
void BM_FieldCheckWithMessages(benchmark::State& state) {
    checkAfterEachChange(state, QStringLiteral("FOO(K)"), QStringLiteral("SIN(K)+"),
                         QStringLiteral("SIN(K)-"));
}
BENCHMARK(BM_FieldCheckWithMessages)->Apply(repeated);

// A redraw that changed nothing the check reads: the inputs compared, nothing diagnosed.
void BM_FieldCheckUnchanged(benchmark::State& state) {
    DefaultWindow window;
    for (auto _ : state) window.form.showFormulaFeedback();
}
BENCHMARK(BM_FieldCheckUnchanged)->Apply(repeated);

// The three curve formulas a form can hold (X and Y, or F(W)), diagnosed as the window does.
void BM_ThreeFormulaDiagnoses(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            curveFormulaFeedback("X", "SIN(K+P)", false));
        benchmark::DoNotOptimize(
            curveFormulaFeedback("Y", "2*COS(K)", false));
        benchmark::DoNotOptimize(curveFormulaFeedback("F", "SQRT(COS(2*W)+SQRT(COS(2*W)^2+15))", true));
    }
}
BENCHMARK(BM_ThreeFormulaDiagnoses)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void renderAt1920(benchmark::State& state, bool presentation, bool antialias) {
    DefaultWindow window;
    window.form.View.presentation = presentation;
    window.form.View.antialias = antialias;
    for (auto _ : state) benchmark::DoNotOptimize(window.form.renderPicture(1920, 1080));
}

void BM_Classic1920x1080(benchmark::State& state) { renderAt1920(state, false, false); }
BENCHMARK(BM_Classic1920x1080)->Apply(repeated);

void BM_Antialiased1920x1080(benchmark::State& state) { renderAt1920(state, false, true); }
BENCHMARK(BM_Antialiased1920x1080)->Apply(repeated);

void BM_Presentation1920x1080(benchmark::State& state) { renderAt1920(state, true, true); }
BENCHMARK(BM_Presentation1920x1080)->Apply(repeated);

}  // namespace
