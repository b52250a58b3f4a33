// The menu bar above the heading panel: every entry calls a handler that a control of the
// window calls as well, so the menus add ways in, not behaviour.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "desktop/window/tform1.h"

namespace {

// On Unix a line edit claims Ctrl+E for itself before any menu sees it (to the end of the line,
// as Emacs has it; the End key does the same), so "Bild speichern" did nothing while a field had
// the focus, though "Speichern" (Ctrl+S) worked. In this window the menu's key comes first.
class MenuKeyFirst : public QObject {
public:
    MenuKeyFirst(QWidget& window, QKeySequence key) : QObject(&window), window_(window), key_(key) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != &window_ ||
            QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) != key_)
            return false;
        event->ignore();  // not overridden: the shortcut is the menu's
        return true;
    }

private:
    QWidget& window_;
    QKeySequence key_;
};

}  // namespace

void TForm1::buildMenus() {
    MainMenu = new QMenuBar(this);
    MenuDatei = new QMenu(tr("&Datei"), MainMenu);
    MenuBearbeiten = new QMenu(tr("&Bearbeiten"), MainMenu);
    MenuAnsicht = new QMenu(tr("&Ansicht"), MainMenu);
    MenuKurven = new QMenu(tr("&Kurven"), MainMenu);
    MenuHilfe = new QMenu(tr("&Hilfe"), MainMenu);

    ActionSavePicture = MenuDatei->addAction(tr("Bild speichern …"), this, &TForm1::saveWithDialog);
    ActionSavePicture->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    new MenuKeyFirst(*this, ActionSavePicture->shortcut());
    MenuDatei->addSeparator();
    QAction* quit = MenuDatei->addAction(tr("Beenden"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    buildSceneMenus();
    buildExportMenus();

    // In an edit field Ctrl+C copies the field's text; the field claims the key first.
    QAction* copy = MenuBearbeiten->addAction(tr("Bild kopieren"), this, &TForm1::copyToClipboard);
    copy->setShortcut(QKeySequence::Copy);

    ActionGrid = MenuAnsicht->addAction(tr("Gitternetz"), this, &TForm1::S36C);
    ActionFineGrid = MenuAnsicht->addAction(tr("Millimeternetz"), this, &TForm1::S1Click);
    // Their marks, and the tool buttons', follow the grids at every redraw (PB5P).
    for (QAction* gridSwitch : {ActionGrid, ActionFineGrid}) gridSwitch->setCheckable(true);
    MenuAnsicht->addSeparator();
    MenuAnsicht->addAction(tr("Intervall verkleinern"), this, &TForm1::S3Click);
    MenuAnsicht->addAction(tr("Intervall zurücksetzen"), this, &TForm1::S4Click);
    MenuAnsicht->addAction(tr("Intervall vergrößern"), this, &TForm1::S5Click);
    buildTeachingMenu();
    buildPlaneMenu();
    buildViewMenu();

    buildLanguageMenu();

    buildHelpMenu();
    MenuHilfe->addAction(tr("Über Orbilux"), this, [this] {
        QMessageBox::about(this, tr("Über Orbilux"),
                           tr("<b>Orbilux</b><br>Kurven und ihr Bild bei der Inversion am Kreis."));
    });
}

void TForm1::showMenus() {
    // A menu that nothing has filled stays out of the bar; the order is fixed here.
    for (QMenu* menu : {MenuDatei, MenuBearbeiten, MenuAnsicht, MenuKurven, MenuSprache, MenuHilfe})
        if (!menu->isEmpty()) MainMenu->addMenu(menu);
}
