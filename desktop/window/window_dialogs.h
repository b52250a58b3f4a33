#pragma once
// The questions and messages of the scene files and own curves go through these functions,
// so that tests can answer them; the window starts with Qt's dialogs in German.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

enum class UnsavedAnswer { Save, Discard, Cancel };

struct WindowDialogs {
    std::function<void(const QString& title, const QString& message)> warn;
    // "Speichern", "Verwerfen" or "Abbrechen" for the changes of the named scene.
    std::function<UnsavedAnswer(const QString& sceneName)> askUnsaved;
    // A file to read or to write; empty when the user cancels.
    std::function<QString(const QString& title, const QString& filter)> openFileName;
    std::function<QString(const QString& title, const QString& filter, const QString& suggestion)>
        saveFileName;
    // A line of text; nothing when the user cancels.
    std::function<std::optional<QString>(const QString& title, const QString& label,
                                         const QString& text)>
        askText;
    std::function<bool(const QString& title, const QString& question)> confirm;
};

WindowDialogs qtDialogs(QWidget& parent);

struct ChosenFile {
    QString path;  // empty when the user cancelled
    QString filter;
};

// Qt's own file dialog, so that every text in it is German. Filters read "Name (*.ending)";
// when saving, a name typed without an ending gets the chosen filter's. It starts in the folder
// of the last file opened or saved (desktop/files/dialog_folder.h) and remembers the chosen one's.
ChosenFile chooseFile(QWidget& parent, const QString& title, const QStringList& filters,
                      const QString& suggestion, bool saving);
