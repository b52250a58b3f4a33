/*
 * Reads and writes the teacher's own-curves file and moves an unreadable one aside, leaving the
 * JSON format to ownCurvesFromJson and ownCurvesToJson. A fault from reading the bytes and one
 * from checking their content both end in one message through fileFault, which names the file.
 */
#include "desktop/files/own_curve_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "desktop/files/file_bytes.h"

OwnCurvesRead readOwnCurvesFile(const QString& path) {
    const FileBytes file = readFileBytes(path);
    OwnCurvesRead read;
    // The content is checked only when the bytes were read; otherwise the read fault is the one
    // reported.
    if (file.error.isEmpty()) read = ownCurvesFromJson(file.bytes);
    const std::string fault = file.error.isEmpty() ? read.error : file.error.toStdString();
    // On any fault the curves are dropped, so a caller never gets part of a file.
    if (!fault.empty()) read = OwnCurvesRead{{}, fileFault(path, fault).toStdString()};
    return read;
}

QString writeOwnCurvesFile(const QString& path, const std::vector<OwnCurve>& curves) {
    // The data folder may not exist yet at the first save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString fault = writeFileBytes(path, ownCurvesToJson(curves));
    if (fault.isEmpty()) return fault;
    return QCoreApplication::translate("Orbilux",
                                       "Die Kurven konnten nicht nach „%1“ geschrieben werden: %2.")
        .arg(QFileInfo(path).fileName(), fault);
}

QString ownCurvesPath() {
    // Named in full: the application's data folder would follow the organisation name too.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Orbilux/eigene-kurven.orbilux-kurven");
}

QString setFileAside(const QString& path) {
    const QString stem = path + QStringLiteral(".unlesbar-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    // QFile::rename never replaces an existing file; another number is tried instead.
    for (int number = 1; number < 1000; ++number) {
        // The first try is the bare time stamp, then "-2", "-3" and so on up to "-999".
        const QString aside = number == 1 ? stem : stem + QStringLiteral("-%1").arg(number);
        if (QFile::exists(aside)) continue;
        if (QFile::rename(path, aside)) return aside;
    }
    // When all 999 names are taken or every rename fails, the file stays where it is.
    return QString();
}
