// The formula feedback: the message each field's text must give, the tint, the line over the
// picture's bottom edge, the unchanged picture, and the export's standard error.
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

#include "desktop/cli/command_line.h"
#include "desktop/window/formula_feedback.h"
#include "desktop/window/teaching_panel.h"
#include "window_fixture.h"

namespace {

struct MessageCase {
    const char* caption;
    const char* text;
    bool polar;
    const char* message;  // empty: the formula is read as written
    FeedbackLevel level;
};

TEST(FormulaFeedback, EachCurveFormulaGivesItsMessage) {
    const auto R = FeedbackLevel::Rejected, N = FeedbackLevel::Note;
    const MessageCase cases[] = {
        {"Y = f(K)", "FOO(K)", false, "Y = f(K): unbekannter Name „FOO“ an Stelle 1", R},
        {"X = f(K)", "SIN(K)+", false, "X = f(K): „+“ am Ende wird nicht gelesen", R},
        {"X = f(K)", "SIN(K+P)", false, "", R},
        {"X = f(K)", "2*COS(K)", false, "", R},
        {"X = f(K)", "LN(K)", false, "", R},  // undefined for K <= 0: normal, no message
        {"X = f(K)", "", false, "X = f(K): keine Formel", R},
        {"X = f(K)", "2K+1", false, "X = f(K): unerwartetes Zeichen „K“ an Stelle 2", R},
        {"X = f(K)", "SIN(K,2)", false, "X = f(K): unerwartetes Zeichen „,“ an Stelle 6", R},
        {"X = f(K)", "2+*K", false,
         "X = f(K): vor „*“ an Stelle 3 fehlt eine Zahl, Variable oder Funktion", R},
        {"X = f(K)", "2*(", false,
         "X = f(K): unerwartetes Ende: nach Stelle 3 fehlt eine Zahl, Variable oder Funktion", R},
        {"X = f(K)", "K)+1", false,
         "X = f(K): „)“ an Stelle 2 schließt keine Klammer, „+1“ wird nicht gelesen", R},
        {"X = f(K)", "F2(K)", false, "X = f(K): „F2“ an Stelle 1 hat keine gültige Formel", R},
        {"X = f(K)", "SIN(K", false, "X = f(K): „SIN(“ an Stelle 1 wird erst vom Ende geschlossen",
         N},
        {"X = f(K)", "T(K)", false, "X = f(K): unbekannter Name „T“ an Stelle 1", R},
        // In polar form each W is read as "(X)"; places are those of the typed text.
        {"F(W)", "TAN(W)/(1+2*COS(2*W)", true,
         "F(W): „(“ an Stelle 8 wird erst vom Ende geschlossen", N},
        {"F(W)", "2*W+FOO(W)", true, "F(W): unbekannter Name „FOO“ an Stelle 5", R},
        // Every W is rewritten, the one of SINW too, as the renderer does: SIN(X)((X)) ends
        // SIN's argument at the first ")" and meets a "(" where an operator belongs.
        {"F(W)", "SINW(W)", true, "F(W): unerwartetes Zeichen „(“ an Stelle 5", R},
        {"F(W)", "COS(W)-", true, "F(W): „-“ am Ende wird nicht gelesen", R},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.text);
        EvalStatus = 3;
        const FieldFeedback f = curveFormulaFeedback(c.caption, c.text, c.polar);
        EXPECT_EQ(f.message, QString::fromUtf8(c.message));
        if (*c.message) {
            EXPECT_EQ(f.level, c.level);
        }
        EXPECT_EQ(EvalStatus, 3) << "checking leaves the status as it found it";
    }
}

TEST(FormulaFeedback, NumberFieldsSayWhyTheyReadAsZero) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"2", ""},
        {"pi/2", ""},
        {"1,5", ""},
        {"2X", "Radius: „X“ am Ende wird nicht gelesen"},
        {"LN(0)", "Radius: „LN(0)“ ergibt keinen gültigen Wert, gelesen wird 0"},
        {"abc", "Radius: unbekannter Name „ABC“ an Stelle 1"},
        {"(2", "Radius: „(“ an Stelle 1 wird erst vom Ende geschlossen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberFieldFeedback("Radius", c.text).message, QString::fromUtf8(c.message));
    }
}

TEST_F(WindowTest, RejectedFieldIsTintedAndNamedUnderThePicture) {
    const QImage before = form->picture();
    EXPECT_FALSE(form->FeedbackLine->isVisible()) << "the start window has nothing to say";
    const QColor normal = form->Edit2->palette().color(QPalette::Base);

    type(form->Edit2, "FOO(K)");
    form->PB5P();
    EXPECT_TRUE(form->FeedbackLine->isVisible());
    EXPECT_EQ(form->FeedbackLine->text(), "Y = f(K): unbekannter Name „FOO“ an Stelle 1");
    EXPECT_NE(form->Edit2->palette().color(QPalette::Base), normal);
    EXPECT_EQ(form->Edit2->toolTip(), form->FeedbackLine->text());
    EXPECT_EQ(form->Edit1->palette().color(QPalette::Base), normal);
    // The line lies over the picture's bottom edge; the picture keeps its size.
    EXPECT_EQ(form->paintbox1->size(), QSize(784, 682));
    EXPECT_EQ(form->FeedbackLine->geometry().bottom(), form->paintbox1->geometry().bottom());
    EXPECT_EQ(form->FeedbackLine->height(), form->FeedbackLine->sizeHint().height())
        << "as tall as the label asks for its text";

    type(form->Edit1, "SIN(K)+");
    form->PB5P();
    EXPECT_EQ(form->FeedbackLine->text(),
              "X = f(K): „+“ am Ende wird nicht gelesen   ·   "
              "Y = f(K): unbekannter Name „FOO“ an Stelle 1");

    type(form->Edit1, "SIN(K+P)");
    type(form->Edit2, "2*COS(K)");
    form->PB5P();
    EXPECT_FALSE(form->FeedbackLine->isVisible());
    EXPECT_EQ(form->Edit2->palette().color(QPalette::Base), normal);
    EXPECT_EQ(form->picture(), before) << "the picture is drawn as before";
}

// The line is redone only when something it depends on changed: the picture's size is one.
TEST_F(WindowTest, TheLineFollowsThePictureWhenThePanelTakesItsRows) {
    type(form->Edit2, "FOO(K)");
    form->PB5P();
    for (const bool panel : {true, false}) {
        SCOPED_TRACE(panel);
        form->setTeachingViews({.gridImage = panel});
        QApplication::processEvents();
        form->PB5P();
        EXPECT_EQ(form->paintbox1->height(), panel ? 682 - TeachingPanel::PanelHeight : 682);
        EXPECT_TRUE(form->FeedbackLine->isVisible());
        EXPECT_EQ(form->FeedbackLine->geometry().bottom(), form->paintbox1->geometry().bottom());
    }
}

TEST_F(WindowTest, NoteIsQuietAndLeavesTheFieldUntinted) {
    const QColor normal = form->Edit1->palette().color(QPalette::Base);
    type(form->Edit1, "SIN(K+P");
    form->PB5P();
    EXPECT_TRUE(form->FeedbackLine->isVisible());
    EXPECT_EQ(form->FeedbackLine->text(),
              "X = f(K): „SIN(“ an Stelle 1 wird erst vom Ende geschlossen");
    EXPECT_EQ(form->Edit1->palette().color(QPalette::Base), normal);
}

TEST_F(WindowTest, CheckingTakesNoRandomDrawsFromThePicture) {
    // MCARLO draws: a check between two drawings must not take numbers from the sequence, so
    // the second of two redraws (each checked) equals the second of two bare drawings.
    type(form->Edit1, "MCARLO(0)+K");
    resetInterpreterState();
    form->PB5P();
    form->PB5P();
    const QImage checked = form->picture();
    resetInterpreterState();
    form->renderPicture(784, 682);
    EXPECT_EQ(form->renderPicture(784, 682), checked);
}

TEST(CommandLineFeedback, ExportPrintsTheMessagesAndStillWritesThePicture) {
    QTemporaryDir dir;
    const QString png = dir.filePath("bild.png");
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int code = runCommandLine(
        {"--export", png, "--y-formula", "FOO(K)", "--x-formula", "SIN(K)+"}, outStream, errStream);
    resetInterpreterState();
    resetPlotEngineState();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(QFile::exists(png));
    EXPECT_EQ(err,
              "orbilux: X = f(K): „+“ am Ende wird nicht gelesen\n"
              "orbilux: Y = f(K): unbekannter Name „FOO“ an Stelle 1\n");
}

}  // namespace
