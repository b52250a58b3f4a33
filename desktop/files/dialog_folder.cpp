/*
 * Reads and writes one settings entry holding the last dialog folder, falling back to the
 * documents folder and then home, and places a suggested save name inside that folder.
 */
#include "desktop/files/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "desktop/files/settings.h"

namespace {
const QString FolderKey = QStringLiteral("Dialoge/Ordner");
}

QString dialogFolder() {
    const QString remembered = programSettings().value(FolderKey).toString();
    // A folder removed or unmounted since (a USB stick) is passed over.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void rememberDialogFolder(const QString& filePath) {
    // Only the folder is stored, not the file, so the next dialog opens in the same place and
    // preselects nothing.
    programSettings().setValue(FolderKey, QFileInfo(filePath).absolutePath());
}

QString dialogStartPath(const QString& suggestion) {
    if (QFileInfo(suggestion).isAbsolute()) return suggestion;
    return QDir(dialogFolder()).filePath(suggestion);
}
