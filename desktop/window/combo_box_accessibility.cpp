#include "desktop/window/combo_box_accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Qt's own combo box interface with the name taken from the accessible name: the list of
// entries (and an editable box's line) as children, the value, opening the list as an action.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                if (!box()->accessibleName().isEmpty()) return box()->accessibleName();
                [[fallthrough]];  // no name of its own: Qt's, the value
            case QAccessible::Value:
                return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
            default: return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == box()->view()) return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit()) return 1;
        return -1;
    }

    QAccessibleInterface* focusChild() const override {
        // An editable box passes its focus to its line.
        return box()->isEditable() ? child(1) : nullptr;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            box()->view()->isVisible() ? box()->hidePopup() : box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* namedComboBox(const QString& className, QObject* object) {
    // Decided by the class alone: the interface is made once, maybe before the name is set.
    auto* box = qobject_cast<QComboBox*>(object);
    if (className != QLatin1String("QComboBox") || box == nullptr) return nullptr;
    return new NamedComboBox(box);
}

}  // namespace

void nameComboBoxesByTheirAccessibleName() {
    static const bool installed = (QAccessible::installFactory(namedComboBox), true);
    static_cast<void>(installed);
}
