// The "Sprache" menu: German or English for the next start. The language names stand in their
// own language, so that a teacher finds hers whatever the interface speaks now.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "desktop/files/language.h"
#include "desktop/window/tform1.h"

void TForm1::buildLanguageMenu() {
    MenuSprache = new QMenu(tr("&Sprache"), MainMenu);
    auto* group = new QActionGroup(MenuSprache);
    const struct {
        const char* name;
        Language language;
    } choices[] = {{"Deutsch", Language::German}, {"English", Language::English}};
    for (const auto& choice : choices) {
        QAction* action = MenuSprache->addAction(QString::fromUtf8(choice.name));
        action->setCheckable(true);
        action->setChecked(choice.language == currentLanguage());
        group->addAction(action);
        const Language language = choice.language;
        connect(action, &QAction::triggered, this, [this, language] {
            saveLanguage(language);
            if (language != currentLanguage())
                QMessageBox::information(this, tr("Sprache"),
                                         tr("Die Sprache wechselt beim nächsten Start von "
                                            "Orbilux."));
        });
    }
}
