#pragma once
// The tool-button pictures compiled into the program (resources/glyphs/*.svg).

#include <QIcon>
#include <QString>

// The glyph of that name (file name without ".svg"), drawn at the tool bar's 16 pixels.
QIcon glyph(const QString& name);
