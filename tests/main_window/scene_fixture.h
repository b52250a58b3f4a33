#pragma once
// A shown main window whose dialogs are answered by the test, and a folder of its own.

#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <optional>

#include "desktop/window/own_curve_shelf.h"
#include "desktop/window/scene_document.h"
#include "desktop/window/window_dialogs.h"
#include "window_fixture.h"

// Answers the window's questions from queues and keeps its messages; a question without a
// prepared answer fails the test and is cancelled.
struct DialogScript {
    QStringList warnings;
    std::deque<UnsavedAnswer> unsaved;
    int unsavedAsked = 0;
    std::deque<QString> files;
    std::deque<QString> texts;  // names typed into the name dialog
    QStringList offered;        // the texts the name dialog offered
    std::deque<bool> confirms;

    void install(TForm1& form) {
        form.Dialogs.warn = [this](const QString&, const QString& message) { warnings << message; };
        form.Dialogs.askUnsaved = [this](const QString&) {
            ++unsavedAsked;
            return next(unsaved, UnsavedAnswer::Cancel, "Änderungen speichern?");
        };
        form.Dialogs.openFileName = [this](const QString&, const QString&) {
            return next(files, QString(), "Datei öffnen");
        };
        form.Dialogs.saveFileName = [this](const QString&, const QString&, const QString&) {
            return next(files, QString(), "Datei speichern");
        };
        form.Dialogs.askText = [this](const QString&, const QString&,
                                      const QString& text) -> std::optional<QString> {
            offered << text;
            if (texts.empty()) {
                ADD_FAILURE() << "unexpected question: Name";
                return std::nullopt;
            }
            return next(texts, QString(), "Name");
        };
        form.Dialogs.confirm = [this](const QString&, const QString&) {
            return next(confirms, false, "Löschen?");
        };
    }

    template <typename T>
    static T next(std::deque<T>& answers, T cancel, const char* question) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << question;
            return cancel;
        }
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class SceneWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        script.install(*form);
    }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Clicks a name of the curve list as the user does.
    void choose(const QString& name) {
        const auto items = form->Listbox1->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << name.toStdString();
        form->Listbox1->setCurrentItem(items.last());
        form->LB5C();
    }

    QTemporaryDir dir;
    DialogScript script;
};
