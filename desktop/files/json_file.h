#pragma once
// The checks every file of the program in JSON goes through, and the writing of one: the
// bytes must be UTF-8 JSON holding an object with our format name and a version this
// program knows. Faults come back as German text that says what is wrong, for a message
// that also names the file.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

struct JsonRead {
    QJsonObject object;
    QString error;  // empty when the object is usable
};

// Larger files are no scene and no curve collection of ours; refused before parsing.
inline constexpr qsizetype MaxJsonFileBytes = 8 * 1024 * 1024;

// The top-level object once format and version are checked. Versions above maxVersion are
// refused with a message that says so; unknown keys stay for the caller to ignore.
JsonRead parseVersionedJson(const QByteArray& bytes, const QString& formatName, int maxVersion);

// The whole file through parseVersionedJson; a file that cannot be opened is a fault too.
JsonRead readVersionedJsonFile(const QString& path, const QString& formatName, int maxVersion);

// Writes through a temporary file that replaces the old one only when complete; the fault
// as text, empty on success.
QString writeJsonFile(const QString& path, const QJsonObject& object);

// "Die Datei „NAME“ …: fault" for a message box.
QString fileFault(const QString& path, const QString& fault);

// Reads typed values out of JSON objects; the first missing or wrong-typed value is kept as
// the fault, naming the key with its path ("fields.p"), and later reads give defaults.
class JsonFields {
public:
    QJsonObject object(const QJsonObject& parent, const QString& key, const QString& where = {});
    // A text a field can hold: a string of at most MaxFieldText characters, no line breaks
    // or other control characters.
    QString fieldText(const QJsonObject& parent, const QString& key, const QString& where = {});
    bool boolean(const QJsonObject& parent, const QString& key, const QString& where = {});
    double number(const QJsonObject& parent, const QString& key, double low, double high,
                  const QString& where = {});
    // One of the given words; its index.
    int choice(const QJsonObject& parent, const QString& key, const QStringList& words,
               const QString& where = {});
    QJsonArray array(const QJsonObject& parent, const QString& key, const QString& where = {});

    void fail(const QString& fault);
    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

private:
    QJsonValue value(const QJsonObject& parent, const QString& key, const QString& where);

    QString error_;
};

// A field of the window holds at most this many characters (the edit field's own limit).
inline constexpr qsizetype MaxFieldText = 32767;
