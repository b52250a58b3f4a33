/*
 * Turns the teacher's own curves into the versioned JSON object and back, reads and writes their
 * file, and checks curve names. curvesObject builds the object for writing. curvesFromObject takes
 * parseVersionedJson's result and reads each entry through one JsonFields, so the first fault ends
 * the loop and replaces everything read so far. curveNameFault applies one name rule both to
 * entries read from the file and to a name for a new curve.
 */
#include "desktop/files/own_curves.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <algorithm>

#include "desktop/files/json_file.h"
#include <QCoreApplication>

namespace {

const QString FormatName = QStringLiteral("orbilux-kurven");
// Index 0 is the parametric form and index 1 the polar one; writing and reading both rely on this
// order.
const QStringList FormWords = {QStringLiteral("parametric"), QStringLiteral("polar")};

QJsonObject curvesObject(const std::vector<OwnCurve>& curves) {
    QJsonArray list;
    for (const OwnCurve& curve : curves) {
        // A polar curve keeps its one formula in xFormula and writes it under "r"; its yFormula is
        // not written.
        QJsonObject entry{{QStringLiteral("name"), curve.name},
                          {QStringLiteral("form"), FormWords[curve.polar ? 1 : 0]}};
        if (curve.polar) {
            entry.insert(QStringLiteral("r"), curve.xFormula);
        } else {
            entry.insert(QStringLiteral("x"), curve.xFormula);
            entry.insert(QStringLiteral("y"), curve.yFormula);
        }
        list.append(entry);
    }
    return QJsonObject{{QStringLiteral("format"), FormatName},
                       {QStringLiteral("version"), OwnCurvesFormatVersion},
                       {QStringLiteral("curves"), list}};
}

OwnCurvesRead curvesFromObject(const JsonRead& json) {
    OwnCurvesRead read;
    // A parse, format or version fault from parseVersionedJson is passed on unchanged.
    if (!json.error.isEmpty()) {
        read.error = json.error;
        return read;
    }
    JsonFields in;
    // A missing or non-array "curves" makes `in` fail, so the loop stops before its first entry.
    const QJsonArray list = in.array(json.object, QStringLiteral("curves"));
    for (qsizetype i = 0; i < list.size() && in.ok(); ++i) {
        // Passed with each read, so a fault names the entry as well as the key.
        const QString where = QStringLiteral("curves[%1]").arg(i);
        if (!list[i].isObject()) {
            in.fail(QCoreApplication::translate("Orbilux", "der Eintrag „%1“ ist kein Objekt")
                        .arg(where));
            break;
        }
        const QJsonObject entry = list[i].toObject();
        OwnCurve curve;
        curve.name = in.fieldText(entry, QStringLiteral("name"), where);
        // An unknown form word is a fault; only "polar", index 1, makes the curve polar.
        curve.polar = in.choice(entry, QStringLiteral("form"), FormWords, where) == 1;
        if (curve.polar) {
            curve.xFormula = in.fieldText(entry, QStringLiteral("r"), where);
        } else {
            curve.xFormula = in.fieldText(entry, QStringLiteral("x"), where);
            curve.yFormula = in.fieldText(entry, QStringLiteral("y"), where);
        }
        // Stops before the name check, so the fault reported is the missing or wrong field.
        if (!in.ok()) break;
        // Compared only with the curves read before it, so of two entries named "Herz" the second
        // is refused.
        if (const QString fault = curveNameFault(curve.name, read.curves); !fault.isEmpty())
            in.fail(QCoreApplication::translate("Orbilux", "der Name in „%1“ taugt nicht: %2")
                        .arg(where, fault));
        // Still added after a name fault; the loop then ends and the whole list is discarded
        // below.
        read.curves.push_back(curve);
    }
    // Any fault leaves no curves, only the message.
    if (!in.ok()) read = OwnCurvesRead{{}, in.error()};
    return read;
}

}  // namespace

QByteArray ownCurvesToJson(const std::vector<OwnCurve>& curves) {
    // Indented JSON, one key per line.
    return QJsonDocument(curvesObject(curves)).toJson(QJsonDocument::Indented);
}

OwnCurvesRead ownCurvesFromJson(const QByteArray& bytes) {
    return curvesFromObject(parseVersionedJson(bytes, FormatName, OwnCurvesFormatVersion));
}

OwnCurvesRead readOwnCurvesFile(const QString& path) {
    OwnCurvesRead read =
        curvesFromObject(readVersionedJsonFile(path, FormatName, OwnCurvesFormatVersion));
    // Faults from opening, parsing and checking are all framed with the file's name.
    if (!read.error.isEmpty()) read.error = fileFault(path, read.error);
    return read;
}

QString writeOwnCurvesFile(const QString& path, const std::vector<OwnCurve>& curves) {
    // Makes the data folder if it is missing; on a folder that already exists mkpath just
    // succeeds.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString fault = writeJsonFile(path, curvesObject(curves));
    if (fault.isEmpty()) return fault;
    return QCoreApplication::translate("Orbilux",
                                       "Die Kurven konnten nicht nach „%1“ geschrieben werden: %2.")
        .arg(QFileInfo(path).fileName(), fault);
}

QString ownCurvesPath() {
    // AppDataLocation follows the organisation and application names that nameApplication sets.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/eigene-kurven.orbilux-kurven");
}

QString setFileAside(const QString& path) {
    const QString stem = path + QStringLiteral(".unlesbar-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    // QFile::rename never replaces an existing file; another number is tried instead.
    for (int number = 1; number < 1000; ++number) {
        // The first try is the bare time stamp, then "-2" up to "-999".
        const QString aside = number == 1 ? stem : stem + QStringLiteral("-%1").arg(number);
        if (QFile::exists(aside)) continue;
        if (QFile::rename(path, aside)) return aside;
    }
    // When every name up to "-999" is taken or renaming fails, the file stays in place.
    return QString();
}

QString curveNameFault(const QString& name, const std::vector<OwnCurve>& curves) {
    // trimmed only for the test, so a name of nothing but spaces is empty, while a name with
    // leading spaces passes and is kept as typed.
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("Orbilux", "der Name ist leer");
    // Counted in QString units; MaxCurveName is 200.
    if (name.size() > MaxCurveName)
        return QCoreApplication::translate("Orbilux", "der Name ist länger als %1 Zeichen")
            .arg(MaxCurveName);
    // Other_Control covers tabs and line feeds; the Unicode line and paragraph separators lie
    // outside that category, so they are checked on their own.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return QCoreApplication::translate(
                "Orbilux", "der Name enthält einen Zeilenumbruch oder ein Steuerzeichen");
    // An exact, case-sensitive comparison: "herz" and "Herz" may both exist.
    const bool taken = std::any_of(curves.begin(), curves.end(),
                                   [&name](const OwnCurve& curve) { return curve.name == name; });
    if (taken)
        return QCoreApplication::translate("Orbilux", "es gibt schon eine eigene Kurve „%1“")
            .arg(name);
    return QString();
}
