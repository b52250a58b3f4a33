#pragma once
// Where the file dialogs start: in the folder of the last file the user opened or saved through
// any of them (scenes, own curves, pictures, PDF, animations), remembered in the settings file
// across runs; before the first one, in the user's documents folder, or home where there is none.
// The process's working folder is no place a teacher would look.

#include <QString>

QString dialogFolder();

// The folder of this file is where the next dialog starts.
void rememberDialogFolder(const QString& filePath);

// Where a save dialog starts for a suggested name: a bare name ("orbilux.png") in dialogFolder(),
// a full path (the scene's own file) as it is.
QString dialogStartPath(const QString& suggestion);
