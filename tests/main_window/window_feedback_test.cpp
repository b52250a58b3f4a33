// The formula feedback in the window (the messages themselves: tests/app): the tint, the line over the
// picture's bottom edge, the unchanged picture, and the export's standard error.
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

#include "desktop/cli/command_line.h"
#include "desktop/window/teaching_panel.h"
#include "ugraph/koordinatensystem.h"
#include "ugraph/point_pair.h"
#include "ugraph/tangent_angles.h"
#include "window_fixture.h"

namespace {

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
TEST_F(WindowTest, TheLineFollowsThePictureWhenTheWindowShrinks) {
    type(form->Edit2, "FOO(K)");
    form->PB5P();
    for (const int height : {form->height() - 100, form->height()}) {
        SCOPED_TRACE(height);
        form->resize(form->width(), height);
        QApplication::processEvents();
        form->PB5P();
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

// A radius not above 0 is drawn as 1, as it always was, but no longer silently: the field is
// tinted and the line says so.
TEST_F(WindowTest, ARadiusNotAboveZeroIsTintedAndNamed) {
    const QColor normal = form->E22->palette().color(QPalette::Base);
    type(form->E22, "1");
    form->PB5P();
    const QImage radiusOne = form->picture();
    for (const char* radius : {"0", "-1"}) {
        SCOPED_TRACE(radius);
        type(form->E22, radius);
        form->PB5P();
        EXPECT_TRUE(form->FeedbackLine->isVisible());
        EXPECT_EQ(form->FeedbackLine->text(),
                  QString("Radius: „%1“ ist nicht größer als 0, der Kreis wird mit r = 1 "
                          "gezeichnet")
                      .arg(radius));
        EXPECT_NE(form->E22->palette().color(QPalette::Base), normal);
        EXPECT_EQ(form->picture(), radiusOne) << "drawn with r = 1";
    }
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

TEST_F(WindowTest, TheLineStandsAboveThePointPairsReadout) {
    type(form->Edit2, "2*COS(K)+");
    const struct {
        bool presentation, angles;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "presentation " << c.presentation << ", angles " << c.angles);
        form->setPresentation(c.presentation);
        TeachingViews views{.pointPair = true};
        views.angles = c.angles;
        form->setTeachingViews(views);
        QApplication::processEvents();
        form->PB5P();
        ASSERT_TRUE(form->FeedbackLine->isVisible());
        // With the angles their line stands above the pair's readout.
        const int readoutTop =
            form->paintbox1->y() + (c.angles ? tangentReadoutPosition() : readoutPosition()).y;
        EXPECT_LT(form->FeedbackLine->geometry().bottom(), readoutTop);
        EXPECT_GT(form->FeedbackLine->geometry().bottom(), readoutTop - 4) << "just above it";
    }
    form->setPresentation(false);
}

// In presentation the line's text is as large as the picture's and its lowest y label stands in
// the line's rows: the line leaves the y axis and its labels free.
TEST_F(WindowTest, TheBackRowsLineLeavesTheYLabelsFree) {
    type(form->Edit2, "FOO(K)");
    form->setPresentation(true);
    QApplication::processEvents();
    form->PB5P();
    ASSERT_TRUE(form->FeedbackLine->isVisible());
    ASSERT_TRUE(DrawnYLabelColumns.has_value());
    const int left = form->FeedbackLine->x() - form->paintbox1->x();
    const int right = left + form->FeedbackLine->width();
    EXPECT_TRUE(right <= DrawnYLabelColumns->left || left >= DrawnYLabelColumns->right)
        << "line " << left << " to " << right << ", labels " << DrawnYLabelColumns->left
        << " to " << DrawnYLabelColumns->right;
    EXPECT_GE(form->FeedbackLine->width(), form->paintbox1->width() / 3);
    form->setPresentation(false);
    form->PB5P();
    EXPECT_EQ(form->FeedbackLine->width(), form->paintbox1->width()) << "the window's line";
}
