#pragma once
// The desktop's side of the program's JSON files: the bytes come from disk and go to disk
// here; what they mean is the application layer's (app/scene_file.h, app/own_curves.h).

#include <QString>
#include <optional>
#include <string>

#include "app/json_reading.h"

// The whole file, or its fault in German (cannot be opened, larger than maxBytes).
struct FileBytes {
    std::string bytes;
    QString error;
};
FileBytes readFileBytes(const QString& path, std::size_t maxBytes = MaxJsonFileBytes);

// Writes through a temporary file that replaces the old one only when complete; the fault as
// text, empty on success.
QString writeFileBytes(const QString& path, const std::string& bytes);

// "Die Datei „NAME“ kann nicht gelesen werden: fault." for a message box.
QString fileFault(const QString& path, const std::string& fault);
