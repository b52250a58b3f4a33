/*
 * Converts between Qt's text and code page 1252 by way of UTF-8 strings.
 */
#include "desktop/canvas/cp1252.h"

#include "fktint/cp1252.h"

QString fromCp1252(std::string_view bytes) { return QString::fromStdString(utf8FromCp1252(bytes)); }

std::string toCp1252(const QString& text) {
    return cp1252FromUtf8(text.toStdString(), UndefinedCp1252::RoundTrip);
}
