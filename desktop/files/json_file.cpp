/*
 * Checks and writes the program's versioned JSON files and reads their fields with German error
 * texts. parseVersionedJson tests, in this order, emptiness, size, UTF-8, JSON syntax, an object
 * at the top, the format name and a whole version from 1 to maxVersion, and reports the first
 * failure; readVersionedJsonFile adds the open and size checks in front of it. JsonFields reads
 * fields: each accessor returns a usable default on a missing or wrong entry and keeps only the
 * first fault, so a caller can read every field and then check one error.
 */
#include "desktop/files/json_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStringDecoder>
#include <cmath>

#include <QCoreApplication>

namespace {

// Stateless decoding keeps no state at the end, so a multibyte character cut off by the file's end
// also counts as invalid.
bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoded only to learn whether any byte sequence was invalid.
    static_cast<void>(QString(decoder.decode(bytes)));
    return !decoder.hasError();
}

// Truncation is recognised in two ways: by the unterminated kinds of error, or by any other error
// whose offset lies at or past the end of the bytes, where the parser ran out of input.
QString jsonFault(const QJsonParseError& error, qsizetype size) {
    switch (error.error) {
        case QJsonParseError::UnterminatedObject:
        case QJsonParseError::UnterminatedArray:
        case QJsonParseError::UnterminatedString:
            return QCoreApplication::translate(
                "Orbilux", "sie bricht mitten im Inhalt ab (unvollständig gespeichert?)");
        case QJsonParseError::DeepNesting:
            return QCoreApplication::translate("Orbilux", "sie ist zu tief verschachtelt");
        default: break;
    }
    if (error.offset >= size)
        return QCoreApplication::translate(
            "Orbilux", "sie bricht mitten im Inhalt ab (unvollständig gespeichert?)");
    // Offsets count from zero, so one is added: an error at offset 0 is reported as byte 1.
    return QCoreApplication::translate("Orbilux",
                                       "sie ist kein gültiges JSON (Fehler bei Byte %1: %2)")
        .arg(error.offset + 1)
        .arg(error.errorString());
}

// Builds the dotted name used in messages: an empty where with key "radius" gives "radius", where
// "kreis" gives "kreis.radius".
QString keyPath(const QString& where, const QString& key) {
    return where.isEmpty() ? key : where + QLatin1Char('.') + key;
}

}  // namespace

JsonRead parseVersionedJson(const QByteArray& bytes, const QString& formatName, int maxVersion) {
    JsonRead read;
    // Input that is only whitespace counts as empty and is reported as such rather than as a JSON
    // syntax error.
    if (bytes.trimmed().isEmpty()) {
        read.error = QCoreApplication::translate("Orbilux", "sie ist leer");
        return read;
    }
    // Repeated here for bytes that did not come through readVersionedJsonFile.
    if (bytes.size() > MaxJsonFileBytes) {
        read.error = QCoreApplication::translate("Orbilux", "sie ist mit %1 Bytes zu groß")
                         .arg(bytes.size());
        return read;
    }
    if (!isUtf8(bytes)) {
        read.error = QCoreApplication::translate("Orbilux", "sie ist kein UTF-8-Text");
        return read;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        read.error = jsonFault(parseError, bytes.size());
        return read;
    }
    if (!document.isObject()) {
        read.error = QCoreApplication::translate("Orbilux", "sie enthält kein JSON-Objekt");
        return read;
    }
    const QJsonObject object = document.object();
    // A format entry that is missing or not text is compared as empty text.
    if (object.value(QStringLiteral("format")).toString() != formatName) {
        read.error =
            QCoreApplication::translate("Orbilux", "sie hat nicht das Format „%1“").arg(formatName);
        return read;
    }
    const QJsonValue version = object.value(QStringLiteral("version"));
    const double number = version.toDouble(-1);
    if (!version.isDouble() || number != std::floor(number) || number < 1) {
        read.error = QCoreApplication::translate(
            "Orbilux", "ihre Versionsnummer fehlt oder ist keine ganze Zahl ab 1");
        return read;
    }
    // A newer version is refused whole; the 'f' format with no decimals prints 3.0 as 3.
    if (number > maxVersion) {
        read.error = QCoreApplication::translate(
                         "Orbilux",
                         "sie stammt aus einer neueren Version von Orbilux (Format-Version %1; "
                         "dieses Programm kennt bis Version %2)")
                         .arg(number, 0, 'f', 0)
                         .arg(maxVersion);
        return read;
    }
    read.object = object;
    return read;
}

JsonRead readVersionedJsonFile(const QString& path, const QString& formatName, int maxVersion) {
    QFile file(path);
    JsonRead read;
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QCoreApplication::translate("Orbilux", "sie lässt sich nicht öffnen (%1)")
                         .arg(file.errorString());
        return read;
    }
    if (file.size() > MaxJsonFileBytes) {
        read.error =
            QCoreApplication::translate("Orbilux", "sie ist mit %1 Bytes zu groß").arg(file.size());
        return read;
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    return parseVersionedJson(file.readAll(), formatName, maxVersion);
}

QString writeJsonFile(const QString& path, const QJsonObject& object) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size()) {
        const QString fault = file.errorString();
        file.cancelWriting();
        return fault;
    }
    if (!file.commit()) return file.errorString();
    return QString();
}

QString fileFault(const QString& path, const QString& fault) {
    return QCoreApplication::translate("Orbilux", "Die Datei „%1“ kann nicht gelesen werden: %2.")
        .arg(QFileInfo(path).fileName(), fault);
}

// Only the first fault is kept, so the message names the earliest bad entry and later reads cannot
// overwrite it.
void JsonFields::fail(const QString& fault) {
    if (error_.isEmpty()) error_ = fault;
}

QJsonValue JsonFields::value(const QJsonObject& parent, const QString& key, const QString& where) {
    const QJsonValue found = parent.value(key);
    // Every accessor goes through here, so a missing key is always reported with its dotted path.
    if (found.isUndefined())
        fail(QCoreApplication::translate("Orbilux", "der Eintrag „%1“ fehlt")
                 .arg(keyPath(where, key)));
    return found;
}

QJsonObject JsonFields::object(const QJsonObject& parent, const QString& key,
                               const QString& where) {
    const QJsonValue found = value(parent, key, where);
    if (!found.isUndefined() && !found.isObject())
        fail(QCoreApplication::translate("Orbilux", "der Eintrag „%1“ ist kein Objekt")
                 .arg(keyPath(where, key)));
    // On a wrong type toObject yields an empty object, so reading can go on from it; the faults
    // that follow are dropped because one is already kept.
    return found.toObject();
}

QString JsonFields::fieldText(const QJsonObject& parent, const QString& key, const QString& where) {
    const QJsonValue found = value(parent, key, where);
    if (found.isUndefined()) return QString();
    const QString name = keyPath(where, key);
    if (!found.isString()) {
        fail(QCoreApplication::translate("Orbilux", "der Eintrag „%1“ ist kein Text").arg(name));
        return QString();
    }
    const QString text = found.toString();
    if (text.size() > MaxFieldText) {
        fail(QCoreApplication::translate(
                 "Orbilux",
                 "der Eintrag „%1“ ist mit %2 Zeichen länger, als ein Feld fassen "
                 "kann (%3)")
                 .arg(name)
                 .arg(text.size())
                 .arg(MaxFieldText));
        return QString();
    }
    // Control characters and the Unicode line and paragraph separators are refused, since a field
    // holds a single line of text.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            fail(
                QCoreApplication::translate("Orbilux",
                                            "der Eintrag „%1“ enthält einen Zeilenumbruch oder ein "
                                            "Steuerzeichen")
                    .arg(name));
            return QString();
        }
    return text;
}

bool JsonFields::boolean(const QJsonObject& parent, const QString& key, const QString& where) {
    const QJsonValue found = value(parent, key, where);
    if (!found.isUndefined() && !found.isBool())
        fail(QCoreApplication::translate("Orbilux", "der Eintrag „%1“ ist nicht true oder false")
                 .arg(keyPath(where, key)));
    return found.toBool();
}

double JsonFields::number(const QJsonObject& parent, const QString& key, double low, double high,
                          const QString& where) {
    const QJsonValue found = value(parent, key, where);
    // A missing or out-of-range number gives low, the bottom of the allowed range; the negated
    // test below also rejects NaN.
    if (found.isUndefined()) return low;
    const double number = found.toDouble();
    if (!found.isDouble() || !(number >= low && number <= high)) {
        fail(QCoreApplication::translate("Orbilux", "der Eintrag „%1“ ist keine Zahl von %2 bis %3")
                 .arg(keyPath(where, key))
                 .arg(low)
                 .arg(high));
        return low;
    }
    return number;
}

int JsonFields::choice(const QJsonObject& parent, const QString& key, const QStringList& words,
                       const QString& where) {
    const QJsonValue found = value(parent, key, where);
    // The result is the word's index, so "polar" in {"kartesisch", "polar"} gives 1; a missing or
    // unknown word gives 0, the first word.
    if (found.isUndefined()) return 0;
    const qsizetype index = words.indexOf(found.toString());
    if (!found.isString() || index < 0) {
        fail(QCoreApplication::translate("Orbilux", "der Eintrag „%1“ ist keines von „%2“")
                 .arg(keyPath(where, key), words.join(QStringLiteral("“, „"))));
        return 0;
    }
    return static_cast<int>(index);
}

QJsonArray JsonFields::array(const QJsonObject& parent, const QString& key, const QString& where) {
    const QJsonValue found = value(parent, key, where);
    if (!found.isUndefined() && !found.isArray())
        fail(QCoreApplication::translate("Orbilux", "der Eintrag „%1“ ist keine Liste")
                 .arg(keyPath(where, key)));
    // On a wrong type toArray gives an empty list, so a loop over the result does nothing.
    return found.toArray();
}
