#pragma once
// The teacher's own curves: a name and the formulas of one form, kept in the user's data
// folder beside the built-in library, which stays as it is. The file (also the one a
// collection is passed on in) is UTF-8 JSON:
//
//   {
//     "format": "orbilux-kurven", "version": 1,
//     "curves": [
//       { "name": "Herz", "form": "parametric", "x": "16*SIN(K)^3", "y": "13*COS(K)-5*COS(2*K)" },
//       { "name": "Rosette", "form": "polar", "r": "COS(4*W)" }
//     ]
//   }
//
// Names are unique, 1 to MaxCurveName characters, without line breaks; formulas are texts a
// field can hold. Unknown keys are ignored; a later version is refused.

#include <QString>
#include <vector>

struct OwnCurve {
    QString name;
    bool polar = false;
    QString xFormula;  // in the polar form: F(W)
    QString yFormula;  // empty in the polar form

    bool operator==(const OwnCurve&) const = default;
};

inline constexpr int OwnCurvesFormatVersion = 1;
inline constexpr qsizetype MaxCurveName = 200;

struct OwnCurvesRead {
    std::vector<OwnCurve> curves;
    QString error;  // the fault in German; empty when usable
};

QByteArray ownCurvesToJson(const std::vector<OwnCurve>& curves);
OwnCurvesRead ownCurvesFromJson(const QByteArray& bytes);

// The file read and checked; the error names the file.
OwnCurvesRead readOwnCurvesFile(const QString& path);
// Written completely or not at all; the fault names the file, empty on success.
QString writeOwnCurvesFile(const QString& path, const std::vector<OwnCurve>& curves);

// Where the program keeps them: the application-data folder of the user.
QString ownCurvesPath();

// Renames a file that cannot be read to a name that does not exist yet, so that nothing of
// it is lost; the new path, or an empty text when renaming failed.
QString setFileAside(const QString& path);

// Why a name cannot be used for a new own curve (empty, too long, a line break, taken).
QString curveNameFault(const QString& name, const std::vector<OwnCurve>& curves);
