// Where the scene document and the own curves meet the window: their menus, the start, the
// title while fields are typed into, and the question before the window closes.
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "desktop/window/increment_spin_edit.h"
#include "desktop/window/own_curve_shelf.h"
#include "desktop/window/scene_document.h"
#include "desktop/window/tform1.h"

void TForm1::buildSceneMenus() {
    Dialogs = qtDialogs(*this);
    Document = new SceneDocument(*this);
    OwnCurves = new OwnCurveShelf(*this);
    Document->buildMenus();
    OwnCurves->buildMenu();
}

void TForm1::startSceneDocument() {
    Document->start();
    for (QLineEdit* field : {Edit1, Edit2, EditP, EditA, EditE, E24, E23, E22})
        connect(field, &QLineEdit::textChanged, Document, &SceneDocument::updateTitle);
    connect(ComboBox1, &QComboBox::currentIndexChanged, Document, &SceneDocument::updateTitle);
    connect(Rx12, &IncrementSpinEdit::valueChanged, Document, &SceneDocument::updateTitle);
    OwnCurves->watchList();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (Document->mayDiscardChanges())
        event->accept();
    else
        event->ignore();
}
