// The window at its smallest still shows every control; every control has an accessible
// name; the picture takes the keyboard focus.
#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSlider>
#include <QSpinBox>

#include "desktop/files/language.h"
#include "desktop/window/teaching_panel.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, AtItsMinimumSizeEveryControlStaysVisible) {
    const QSize smallest = form->minimumSize();
    EXPECT_LT(smallest.width(), 1001);
    EXPECT_LT(smallest.height(), 708 + form->MainMenu->height());
    form->resize(smallest);
    QApplication::processEvents();
    // Asking for less gives the minimum.
    form->resize(200, 200);
    QApplication::processEvents();
    EXPECT_EQ(form->size(), smallest);
    const QRect window = form->rect();
    const QRect library(form->P19->mapTo(form.get(), QPoint(0, 0)), form->P19->size());
    for (QWidget* control : form->P26->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(form.get())) continue;
        SCOPED_TRACE(control->metaObject()->className());
        const QRect place(control->mapTo(form.get(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(window.contains(place));
        EXPECT_FALSE(place.intersects(library)) << "hidden under the library";
    }
    EXPECT_GE(form->Listbox1->height(), 3 * 14) << "a few names still show";
    EXPECT_TRUE(window.contains(
        QRect(form->LibrarySearch->mapTo(form.get(), QPoint(0, 0)), form->LibrarySearch->size())));
    EXPECT_GE(form->paintbox1->width(), 300);
}

// The teaching panel at the window's smallest size, in both languages: every control shows
// whole (no slider squeezed away, no caption cut), and the library keeps a few names.
TEST_F(WindowTest, AtItsMinimumSizeTheTeachingPanelShowsWhole) {
    for (const Language language : {Language::German, Language::English}) {
        SCOPED_TRACE(language == Language::German ? "German" : "English");
        useLanguage(language);
        form = std::make_unique<TForm1>();
        form->useGraph(graph.get());
        form->show();
        form->setTeachingViews({.pointPair = true, .slowMotion = true});
        form->resize(200, 200);
        QApplication::processEvents();
        EXPECT_EQ(form->size(), form->minimumSize());
        const QRect window = form->rect();
        for (QWidget* control : form->Teaching->findChildren<QWidget*>()) {
            SCOPED_TRACE(control->metaObject()->className());
            ASSERT_TRUE(control->isVisibleTo(form.get()));
            const QRect place(control->mapTo(form.get(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(window.contains(place));
            EXPECT_GE(control->width(), control->minimumSizeHint().width());
            EXPECT_GE(control->height(), control->minimumSizeHint().height());
        }
        EXPECT_GE(form->Teaching->ParameterSlider->width(), 100) << "a slider one can still move";
        EXPECT_GE(form->Listbox1->height(), 3 * 14) << "a few names still show";
        EXPECT_GE(form->paintbox1->width(), 300);
    }
    useLanguage(Language::German);
}

TEST_F(WindowTest, EveryControlHasAnAccessibleName) {
    for (QWidget* control : form->findChildren<QWidget*>()) {
        const bool interactive = control->focusPolicy() != Qt::NoFocus ||
                                 qobject_cast<QAbstractButton*>(control) != nullptr;
        // Qt's own parts of a control (the spin box's line edit, scroll bars, viewports)
        // take their name from the control they belong to.
        const bool ownPart =
            control->parentWidget() &&
            (qobject_cast<QAbstractSpinBox*>(control->parentWidget()) ||
             qobject_cast<QComboBox*>(control->parentWidget()) ||
             control->parentWidget()->inherits("QAbstractScrollArea") ||
             control->inherits("QScrollBar") || control->objectName().startsWith("qt_"));
        if (!interactive || ownPart || !control->isVisibleTo(form.get())) continue;
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
}

TEST_F(WindowTest, PictureTakesTheFocusByClickButNotAtStart) {
    EXPECT_NE(QApplication::focusWidget(), form->paintbox1);
    QTest::mouseClick(form->paintbox1, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(form->paintbox1->hasFocus());
}

}  // namespace
