// The window's controls: captions, hints, initial texts, places and sizes.
#include <QMenu>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "app/curve_library.h"
#include "desktop/window/curve_list_item.h"
#include "desktop/window/increment_spin_edit.h"
#include "desktop/window/paint_box.h"
#include "window_fixture.h"

namespace {

// Every caption, size and font here is compared exactly, so a change to the designed window must
// be made in this test as well.
TEST_F(WindowTest, WindowHasCaptionAndDesignClientSize) {
    EXPECT_EQ(form->windowTitle(), "Orbilux");
    // The menu bar sits above the design client area and adds its own height.
    EXPECT_EQ(form->size(), QSize(1001, 708 + form->MainMenu->height()));
    // geometry().bottom() is the menu bar's last pixel row (y + height − 1), so adding 1 gives the
    // first row below it; Panel1 must start exactly there, with no gap and no overlap.
    EXPECT_EQ(form->MainMenu->geometry().bottom() + 1, form->Panel1->y());
    // At the design size the paint box is 784 by 682; PaintBoxFollowsTheWindow expects it to grow
    // by exactly as many pixels as the window.
    EXPECT_EQ(form->paintbox1->size(), QSize(784, 682));
    EXPECT_EQ(form->P18->width(), 217);
    EXPECT_EQ(form->Panel1->height(), 26);
    EXPECT_EQ(form->P26->height(), 377);
    EXPECT_EQ(form->Panel1Caption->text(), "Orbilux am Kreis");
    EXPECT_EQ(form->Label14->text(), "Kurvenbibliothek");
    EXPECT_EQ(form->Label14->height(), 25);
    // pixelSize() is only set for a font sized in pixels, so this check also requires the form
    // font to be given in pixels, not points.
    EXPECT_EQ(form->font().family(), "Verdana");
    EXPECT_EQ(form->font().pixelSize(), 12);
}

// The window grows by 200 by 100 pixels (1001 to 1201, 708 to 808), so the paint box must grow
// from 784 by 682 to 984 by 782.
TEST_F(WindowTest, PaintBoxFollowsTheWindow) {
    form->resize(1201, 808 + form->MainMenu->height());
    // Waiting and processing events lets the queued resize and layout events arrive before the
    // sizes are read.
    QTest::qWait(0);
    QApplication::processEvents();
    EXPECT_EQ(form->paintbox1->size(), QSize(984, 782));
    // The picture is compared only after PB5P has run, and it must then have the enlarged box's
    // size.
    form->PB5P();
    EXPECT_EQ(form->picture().size(), QSize(984, 782));
}

// The paint box copies the picture from (1, 1) on: its top row and left column stay white.
TEST_F(WindowTest, PaintBoxCopiesThePictureFromItsSecondRowAndColumn) {
    // The image handed to present() is black everywhere and has the box's size, so any white pixel
    // in the grab comes from the box itself.
    PaintBox* box = form->paintbox1;
    QImage black(box->size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    box->present(black);
    const QImage shown = box->grab().toImage();
    // right and bottom are the last column and row, width − 1 and height − 1, for example 783 and
    // 681 at the design size.
    const int right = box->width() - 1, bottom = box->height() - 1;
    const struct {
        const char* name;
        QPoint at;
        QRgb color;
    } cases[] = {
        {"top left corner", {0, 0}, qRgb(255, 255, 255)},
        {"top row", {1, 0}, qRgb(255, 255, 255)},
        {"left column", {0, 1}, qRgb(255, 255, 255)},
        {"first pixel copied", {1, 1}, qRgb(0, 0, 0)},
        {"bottom right corner", {right, bottom}, qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE puts the case name into every failure message, so a wrong pixel names the
        // edge it belongs to.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown.pixel(c.at), c.color);
    }
}

// Each control is checked for its exact rectangle, given as x, y, width and height.
TEST_F(WindowTest, InputControlsSitWhereDesigned) {
    const struct {
        const char* name;
        QWidget* control;
        QRect place;
    } cases[] = {
        {"RadioButton1", form->RadioButton1, {72, 16, 140, 17}},
        {"RadioButton2", form->RadioButton2, {72, 36, 140, 17}},
        {"Edit1", form->Edit1, {72, 64, 136, 22}},
        {"Edit2", form->Edit2, {72, 88, 136, 22}},
        {"EditP", form->EditP, {128, 112, 80, 22}},
        {"EditA", form->EditA, {64, 136, 49, 22}},
        {"EditE", form->EditE, {152, 136, 56, 22}},
        {"B1", form->B1, {16, 168, 185, 25}},
        {"B2", form->B2, {16, 208, 89, 25}},
        {"Rx12", form->Rx12, {144, 214, 57, 19}},
        {"ComboBox1", form->ComboBox1, {96, 244, 113, 22}},
        {"E24", form->E24, {128, 300, 80, 22}},
        {"E23", form->E23, {128, 324, 80, 22}},
        {"E22", form->E22, {128, 348, 80, 22}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->geometry(), c.place);
        // geometry() is relative to the parent widget, so the rectangles above hold only because
        // every control is a direct child of P26.
        EXPECT_EQ(c.control->parentWidget(), form->P26);
    }
}

// Label7's caption is written as a Unicode escape, so every caption is converted from UTF-8 before
// it is compared; pos() is the top left corner within the parent.
TEST_F(WindowTest, LabelsCarryTheirCaptionsAtTheirPlaces) {
    const struct {
        QLabel* label;
        const char* caption;
        QPoint at;
    } cases[] = {
        {form->Label1, "Kurve", {12, 16}},
        {form->Label2, "X = f(K) =", {8, 68}},
        {form->Label3, "Y = f(K) =", {8, 92}},
        {form->Label4, "Parameter P", {40, 116}},
        {form->Label5, "von", {32, 140}},
        {form->Label6, "bis", {120, 140}},
        {form->Label7, "\u0394", {119, 211}},
        {form->Label8, " =", {128, 214}},
        {form->Label13, "Animation", {16, 248}},
        {form->Label9, "Kreisparameter", {16, 280}},
        {form->Label10, "Mittelpunkt x =", {24, 304}},
        {form->Label11, "y =", {98, 328}},
        {form->Label12, "Radius", {74, 352}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.label->pos(), c.at);
    }
    // AlignRight is a flag, so this passes whatever vertical alignment is combined with it; only
    // Label10's alignment is checked.
    EXPECT_TRUE(form->Label10->alignment() & Qt::AlignRight);
}

// Each field must hold its starting text; then "sin(k)" is typed through the fixture's type
// helper, and fields marked upperCase must show "SIN(K)" while the others keep the lower case.
TEST_F(WindowTest, FieldsStartWithTheirTexts) {
    const struct {
        QLineEdit* field;
        const char* text;
        bool upperCase;
    } cases[] = {
        {form->Edit1, "SIN(K+P)", true}, {form->Edit2, "2*COS(K)", true}, {form->EditP, "1", false},
        {form->EditA, "-PI", true},      {form->EditE, "PI", true},       {form->E24, "0", false},
        {form->E23, "0", false},         {form->E22, "2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.field->text(), c.text);
        type(c.field, "sin(k)");
        EXPECT_EQ(c.field->text(), c.upperCase ? "SIN(K)" : "sin(k)");
    }
}

TEST_F(WindowTest, ButtonsAndToolButtonsHaveCaptionsAndHints) {
    EXPECT_EQ(form->B1->text(), "Darstellung");
    // B1 must be the default button of the form.
    EXPECT_TRUE(form->B1->isDefault());
    EXPECT_EQ(form->B2->text(), "Animation");
    EXPECT_TRUE(form->RadioButton1->isChecked());
    EXPECT_FALSE(form->RadioButton2->isChecked());
    const struct {
        QToolButton* button;
        const char* hint;
        QSize size;
    } cases[] = {
        {form->S1, "Millimeternetz ein- und ausschalten", {24, 23}},
        {form->S2, "Gitternetz ein- und ausschalten", {24, 23}},
        {form->S3, "Intervall verkleinern", {23, 23}},
        {form->S4, "", {23, 23}},
        {form->S5, "Intervall vergrößern", {23, 23}},
        {form->S6, "Bild speichern", {23, 23}},
    };
    // The first two buttons are 24 by 23 and the other four are 23 by 23; each must also be
    // auto-raised and carry an icon.
    for (const auto& c : cases) {
        // S4's hint is empty, so its trace line is empty too; its failures are still told apart by
        // the checked size.
        SCOPED_TRACE(c.hint);
        EXPECT_EQ(c.button->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(c.button->size(), c.size);
        EXPECT_TRUE(c.button->autoRaise());
        // A non-null icon is required for every button, including S4, which has no hint.
        EXPECT_FALSE(c.button->icon().isNull());
    }
}

// Rx12 runs from −1 to 1 in steps of 0.01 and starts at 0.01; its text uses a decimal comma,
// "0,01".
TEST_F(WindowTest, AnimationControlsStartAsDesigned) {
    EXPECT_DOUBLE_EQ(form->Rx12->value(), 0.01);
    EXPECT_DOUBLE_EQ(form->Rx12->minimum(), -1);
    EXPECT_DOUBLE_EQ(form->Rx12->maximum(), 1);
    EXPECT_DOUBLE_EQ(form->Rx12->singleStep(), 0.01);
    EXPECT_EQ(form->Rx12->text(), "0,01");
    form->Rx12->setFocus();
    QTest::keyClicks(form->Rx12, "5");
    // Typing the digit "5" must leave the value at 0.01, so the field takes no typed input.
    EXPECT_DOUBLE_EQ(form->Rx12->value(), 0.01) << "the increment is not typable";
    QTest::keyClick(form->Rx12, Qt::Key_Up);
    // One Key_Up adds one singleStep: 0.01 + 0.01 = 0.02.
    EXPECT_DOUBLE_EQ(form->Rx12->value(), 0.02) << "the arrows step it";

    // The four designed choices first, then those of the point pair and the slow motion.
    const QStringList items{"Parameter",   "Kreisradius", "M waagerecht",
                            "M senkrecht", "Punkt A",     "Zeitlupe"};
    // ASSERT stops the test when the count differs, so a wrong count does not add one failure for
    // each index.
    ASSERT_EQ(form->ComboBox1->count(), items.size());
    for (int i = 0; i < items.size(); ++i) EXPECT_EQ(form->ComboBox1->itemText(i), items[i]);
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    // An interval of 20 ms gives 50 timer ticks a second; the timer must not run before an
    // animation is started.
    EXPECT_EQ(form->Timer1->interval(), 20);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_DOUBLE_EQ(form->ZoomFactor, 1);
    EXPECT_FALSE(form->PolarMode);
    EXPECT_FALSE(form->Dragging);
    // The list shows the app layer's listing, in its order: no own curves yet.
    EXPECT_EQ(listedEntries(*form->Listbox1), curveListing({}, libraryCurveNames()));
}

// Clicking RadioButton2 switches to polar mode: both formula fields are emptied, the Y row is
// hidden and Label2 changes its caption.
TEST_F(WindowTest, SwitchingToPolarEmptiesFieldsAndHidesTheYRow) {
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    EXPECT_TRUE(form->PolarMode);
    EXPECT_EQ(form->Edit1->text(), "");
    EXPECT_EQ(form->Edit2->text(), "");
    EXPECT_FALSE(form->Label3->isVisible());
    EXPECT_FALSE(form->Edit2->isVisible());
    EXPECT_EQ(form->Label2->text(), "F(W) =");

    // Going back checks only the visibility and Label2's caption, not what the fields hold.
    QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
    EXPECT_FALSE(form->PolarMode);
    EXPECT_TRUE(form->Label3->isVisible());
    EXPECT_TRUE(form->Edit2->isVisible());
    EXPECT_EQ(form->Label2->text(), "X = f(K) =");
}

// An entry that opens a dialog says so the one way German type writes it: a blank, then "…".
TEST_F(WindowTest, MenuEntriesWriteTheirEllipsisOneWay) {
    int withDialog = 0;
    // findChildren searches recursively, so submenus are visited as well as the top-level menus.
    for (QMenu* menu : form->MainMenu->findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            const QString text = action->text();
            SCOPED_TRACE(text.toStdString());
            // This check covers every entry, with or without an ellipsis.
            EXPECT_FALSE(text.contains(QStringLiteral("..."))) << "three full stops";
            // Only entries that contain the single ellipsis character U+2026 are counted and
            // checked for the blank; separators and plain entries are skipped here.
            if (!text.contains(QChar(0x2026))) continue;
            ++withDialog;
            EXPECT_TRUE(text.endsWith(QStringLiteral(" \u2026"))) << "a blank before the ellipsis";
        }
    }
    // EXPECT_GE lets more dialog entries be added; fewer than 8 fails.
    EXPECT_GE(withDialog, 8) << "open, save as, picture, print, PDF, animation, own curves";
}

}  // namespace
