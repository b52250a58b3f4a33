/*
 * Moves raw bytes between disk and the application layer: reading refuses files that cannot be
 * opened or are larger than maxBytes, giving a German reason; writing goes through QSaveFile;
 * fileFault wraps a reason with the file's bare name.
 */
#include "desktop/files/file_bytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

FileBytes readFileBytes(const QString& path, std::size_t maxBytes) {
    QFile file(path);
    FileBytes read;
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QCoreApplication::translate("Orbilux", "sie lässt sich nicht öffnen (%1)")
                         .arg(file.errorString());
        return read;
    }
    // The size is checked before readAll, so an oversized file is never loaded; an empty error
    // with filled bytes means success.
    if (static_cast<std::size_t>(file.size()) > maxBytes) {
        read.error =
            QCoreApplication::translate("Orbilux", "sie ist mit %1 Bytes zu groß").arg(file.size());
        return read;
    }
    const QByteArray bytes = file.readAll();
    read.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return read;
}

QString writeFileBytes(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const QString fault = file.errorString();
        // Cancelling discards the temporary file, so after a short write the old file stays as it
        // was.
        file.cancelWriting();
        return fault;
    }
    if (!file.commit()) return file.errorString();
    return QString();
}

QString fileFault(const QString& path, const std::string& fault) {
    return QString::fromStdString(
        ::fileFault(QFileInfo(path).fileName().toStdString(), fault));
}
