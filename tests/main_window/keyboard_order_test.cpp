// Tab through the library: the search field comes before the list it filters.
#include <QListWidget>

#include "window_fixture.h"

namespace {

TEST_F(WindowTest, TabReachesTheLibrarySearchBeforeTheList) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->E22->setFocus();
    QTest::keyClick(form->E22, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->LibrarySearch);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Listbox1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form->LibrarySearch);
}

}  // namespace
