#pragma once
// The teacher's own curves on disk: the file in the user's data folder (format:
// app/own_curves.h), and a file that cannot be read set aside so that nothing of it is lost.

#include <QString>
#include <vector>

#include "app/own_curves.h"

// The file read and checked; the error (German) names the file.
OwnCurvesRead readOwnCurvesFile(const QString& path);
// Written completely or not at all; the fault names the file, empty on success.
QString writeOwnCurvesFile(const QString& path, const std::vector<OwnCurve>& curves);

// Where the program keeps them: the application-data folder of the user.
QString ownCurvesPath();

// Renames a file that cannot be read to a name that does not exist yet; the new path, or an
// empty text when renaming failed.
QString setFileAside(const QString& path);
