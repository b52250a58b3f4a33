// The animation's controls read by a screen reader: the chooser named by its label with the
// chosen entry as its value, the button named by what pressing it does now.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "accessibility_support.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, AnimationChooserIsNamedByItsLabelAndHoldsTheEntryAsItsValue) {
    QAccessibleInterface* chooser = accessible(form->ComboBox1);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->role(), QAccessible::ComboBox);
    for (int index = form->ComboBox1->count() - 1; index >= 0; --index) {
        form->ComboBox1->setCurrentIndex(index);
        SCOPED_TRACE(form->ComboBox1->itemText(index).toStdString());
        EXPECT_EQ(chooser->text(QAccessible::Name), form->Label13->text());
        EXPECT_EQ(chooser->text(QAccessible::Value), form->ComboBox1->itemText(index));
    }
    // The entries stay reachable: the list is the chooser's child, and opening it is an action.
    ASSERT_EQ(chooser->childCount(), 1);
    EXPECT_EQ(chooser->child(0)->object(), form->ComboBox1->view());
    EXPECT_EQ(chooser->indexOfChild(chooser->child(0)), 0);
    ASSERT_NE(chooser->actionInterface(), nullptr);
    EXPECT_TRUE(chooser->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
    // The label says whom it labels.
    bool labelled = false;
    for (const auto& [other, relation] : chooser->relations(QAccessible::Label))
        labelled = labelled || other->object() == form->Label13;
    EXPECT_TRUE(labelled);
}

TEST_F(WindowTest, AnimationButtonIsNamedByWhatPressingItDoesNow) {
    QAccessibleInterface* button = accessible(form->B2);
    EXPECT_EQ(button->text(QAccessible::Name), "Animation starten");
    form->B2->click();
    ASSERT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->B2->text(), "Abbruch");
    EXPECT_EQ(button->text(QAccessible::Name), "Animation abbrechen");
    form->B2->click();
    ASSERT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(button->text(QAccessible::Name), "Animation starten");
}

}  // namespace
