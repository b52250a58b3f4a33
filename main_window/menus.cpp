// The menu bar above the heading panel: every entry calls a handler that a control of the
// window calls as well, so the menus add ways in, not behaviour.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "main_window/tform1.h"
#include "ugraph/grid_switches.h"

void TForm1::buildMenus() {
    MainMenu = new QMenuBar(this);
    MenuDatei = new QMenu(QStringLiteral("&Datei"), MainMenu);
    MenuBearbeiten = new QMenu(QStringLiteral("&Bearbeiten"), MainMenu);
    MenuAnsicht = new QMenu(QStringLiteral("&Ansicht"), MainMenu);
    MenuKurven = new QMenu(QStringLiteral("&Kurven"), MainMenu);
    MenuHilfe = new QMenu(QStringLiteral("&Hilfe"), MainMenu);

    ActionSavePicture =
        MenuDatei->addAction(QStringLiteral("Bild speichern …"), this, &TForm1::saveWithDialog);
    ActionSavePicture->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    MenuDatei->addSeparator();
    QAction* quit = MenuDatei->addAction(QStringLiteral("Beenden"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    buildSceneMenus();

    // In an edit field Ctrl+C copies the field's text; the field claims the key first.
    QAction* copy =
        MenuBearbeiten->addAction(QStringLiteral("Bild kopieren"), this, &TForm1::copyToClipboard);
    copy->setShortcut(QKeySequence::Copy);

    ActionGrid = MenuAnsicht->addAction(QStringLiteral("Gitternetz"), this, &TForm1::S36C);
    ActionFineGrid =
        MenuAnsicht->addAction(QStringLiteral("Millimeternetz"), this, &TForm1::S1Click);
    for (QAction* gridSwitch : {ActionGrid, ActionFineGrid}) gridSwitch->setCheckable(true);
    // The tool buttons switch the grids too: the marks follow the switches when the menu opens.
    connect(MenuAnsicht, &QMenu::aboutToShow, this, [this] {
        ActionGrid->setChecked(GridOn);
        ActionFineGrid->setChecked(MillimetreGridOn);
    });
    MenuAnsicht->addSeparator();
    MenuAnsicht->addAction(QStringLiteral("Intervall verkleinern"), this, &TForm1::S3Click);
    MenuAnsicht->addAction(QStringLiteral("Intervall zurücksetzen"), this, &TForm1::S4Click);
    MenuAnsicht->addAction(QStringLiteral("Intervall vergrößern"), this, &TForm1::S5Click);
    buildTeachingMenu();
    buildViewMenu();

    buildHelpMenu();
    MenuHilfe->addAction(QStringLiteral("Über Orbilux"), this, [this] {
        QMessageBox::about(this, QStringLiteral("Über Orbilux"),
                           QStringLiteral("<b>Orbilux</b><br>Kurven und ihr Bild bei der "
                                          "Inversion am Kreis."));
    });
}

void TForm1::showMenus() {
    // A menu that nothing has filled stays out of the bar; the order is fixed here.
    for (QMenu* menu : {MenuDatei, MenuBearbeiten, MenuAnsicht, MenuKurven, MenuHilfe})
        if (!menu->isEmpty()) MainMenu->addMenu(menu);
}
