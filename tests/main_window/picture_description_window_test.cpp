// The picture read by a screen reader: a description of what is drawn, renewed by every redraw.
#include <QRadioButton>
#include <QToolButton>

#include "accessibility_support.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, PictureDescribesWhatTheLastRedrawDrew) {
    QAccessibleInterface* picture = accessible(form->paintbox1);
    const QString name = picture->text(QAccessible::Name);
    // The lambda reads the description afresh on each call, so every check sees the text left by
    // the latest redraw.
    const auto description = [picture] { return picture->text(QAccessible::Description); };
    EXPECT_TRUE(description().contains("X = SIN(K+P), Y = 2*COS(K)")) << description().toStdString();
    EXPECT_TRUE(description().contains("M = (0|0), r = 2")) << description().toStdString();

    // Typed with a decimal comma, the centre's x appears as "1,5" after the redraw at PB5P.
    type(form->E22, "3");
    type(form->E24, "1,5");
    EXPECT_TRUE(description().contains("r = 2")) << "typing alone draws nothing";
    form->PB5P();
    EXPECT_TRUE(description().contains("M = (1,5|0), r = 3")) << description().toStdString();

    // Choosing the second radio button and redrawing replaces the parametric pair with the polar
    // formula, so no "X = " remains.
    form->RadioButton2->click();
    type(form->Edit1, "1+COS(W)");
    form->PB5P();
    EXPECT_TRUE(description().contains("r = 1+COS(W)")) << description().toStdString();
    EXPECT_FALSE(description().contains("X = ")) << description().toStdString();

    EXPECT_FALSE(description().contains("|MA|"));
    TeachingViews views;
    views.pointPair = true;
    // Setting the teaching views brings in the |MA| product without a call to PB5P.
    form->setTeachingViews(views);
    EXPECT_TRUE(description().contains("|MA| · |MA′|")) << description().toStdString();

    // A view switched on is named at once: its switch redraws.
    EXPECT_FALSE(description().contains("Millimeternetz"));
    QTest::mouseClick(form->S1, Qt::LeftButton);
    EXPECT_TRUE(description().contains("Außerdem gezeigt: Millimeternetz."))
        << description().toStdString();
    // The name read before any change still holds; only the description follows the drawing.
    EXPECT_EQ(picture->text(QAccessible::Name), name) << "the name says what the control is";
}

}  // namespace
