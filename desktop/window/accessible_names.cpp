// Names for screen readers and for finding controls by name, and the smallest size at which
// the window still shows every control.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "desktop/window/increment_spin_edit.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/teaching_panel.h"
#include "desktop/window/tform1.h"

void TForm1::setAccessibleNames() {
    const struct {
        QWidget* control;
        const char* name;
    } names[] = {
        {MainMenu, QT_TR_NOOP("Menü")},
        {S1, QT_TR_NOOP("Millimeternetz ein- und ausschalten")},
        {S2, QT_TR_NOOP("Gitternetz ein- und ausschalten")},
        {S3, QT_TR_NOOP("Intervall verkleinern")},
        {S4, QT_TR_NOOP("Ansicht zurücksetzen")},
        {S5, QT_TR_NOOP("Intervall vergrößern")},
        {S6, QT_TR_NOOP("Bild speichern")},
        {paintbox1, QT_TR_NOOP("Bild: Kurve und ihr Bild bei der Inversion am Kreis")},
        {RadioButton1, QT_TR_NOOP("Parameterform")},
        {RadioButton2, QT_TR_NOOP("Polarkoordinaten")},
        {Edit1, QT_TR_NOOP("Formel X = f(K) oder F(W)")},
        {Edit2, QT_TR_NOOP("Formel Y = f(K)")},
        {EditP, QT_TR_NOOP("Parameter P")},
        {EditA, QT_TR_NOOP("Bereich von")},
        {EditE, QT_TR_NOOP("Bereich bis")},
        {B1, QT_TR_NOOP("Darstellung")},
        {B2, QT_TR_NOOP("Animation starten")},
        {Rx12, QT_TR_NOOP("Schrittweite der Animation")},
        {E24, QT_TR_NOOP("Mittelpunkt x")},
        {E23, QT_TR_NOOP("Mittelpunkt y")},
        {E22, QT_TR_NOOP("Radius")},
        {LibrarySearch, QT_TR_NOOP("Kurve suchen")},
        {Listbox1, QT_TR_NOOP("Kurvenbibliothek")},
    };
    for (const auto& entry : names) entry.control->setAccessibleName(tr(entry.name));
    // The chooser is named by the label beside it; its chosen entry is its value.
    ComboBox1->setAccessibleName(Label13->text());
    Label13->setBuddy(ComboBox1);
}

void TForm1::setMinimumWindowSize() {
    // The input panel keeps its height; below it the library's heading, the search field and
    // a few names; beside the side panel a picture still worth looking at.
    constexpr int SmallestPicture = 320;
    constexpr int FewNames = 5 * 14;
    const int libraryHeight = Label14->height() + LibrarySearch->sizeHint().height() + 4 + FewNames;
    const int teachingHeight = Teaching->isHidden() ? 0 : Teaching->height();
    setMinimumSize(P18->width() + SmallestPicture, menuBarHeight() + Panel1->height() +
                                                       P26->height() + teachingHeight +
                                                       libraryHeight);
}
