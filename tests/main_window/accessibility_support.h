#pragma once
// What a screen reader reads of a widget or menu entry: Qt's accessibility interface, which
// AT-SPI passes on as it is.

#include <QAccessible>
#include <QAction>
#include <QMenu>

inline QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The entry of the menu that stands for the action, as the menu's interface lists it.
inline QAccessibleInterface* accessibleEntry(QMenu* menu, QAction* action) {
    QAccessibleInterface* list = accessible(menu);
    for (int index = 0; list != nullptr && index < list->childCount(); ++index)
        if (list->child(index)->object() == action) return list->child(index);
    return nullptr;
}
