#pragma once
// A fresh, shown main window with its plot engine object, on clean global state.

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "fktint/interpreter_state.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/tform1.h"
#include "ugraph/engine_state.h"
#include "ugraph/plot_job.h"
#include "ugraph/tf_graph.h"

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        resetInterpreterState();
        resetPlotEngineState();
        form = std::make_unique<TForm1>();
        graph = std::make_unique<TFGraph>();
        form->useGraph(graph.get());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->PB5P();
    }
    void TearDown() override {
        form.reset();
        resetInterpreterState();
        resetPlotEngineState();
    }

    // Replaces a field's text as a user would: select all, type the new text.
    static void type(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
        if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    }

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TFGraph> graph;
};
