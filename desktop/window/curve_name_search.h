#pragma once
// Finding a curve of the library by a name as a person types it on the command line: case and
// blanks at the ends do not matter, and when no name matches, the nearest names are offered.

#include <QString>
#include <QStringList>

// The library's spelling of the name, or an empty string when none matches.
QString findCurveName(const QStringList& names, const QString& wanted);

// Up to `count` names closest to `wanted` (fewest single-character edits, ignoring case; names
// that contain the wanted text come first), in that order.
QStringList nearestCurveNames(const QStringList& names, const QString& wanted, int count = 3);
