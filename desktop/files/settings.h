#pragma once
// The program's one settings file: the view switches, the language, the last scenes and the
// folder of the file dialogs all live in Qt's settings under one organisation and application
// name, "Orbilux" and "Orbilux" (Orbilux/Orbilux.conf in the user's config folder).

#include <QSettings>

// Gives the application the names the settings file is found by, and keeps Qt's own dialogs
// from writing a settings file of their own; call it once, right after the application object
// is made.
void nameApplication();

// The settings file.
QSettings programSettings();

// Earlier versions kept the last scenes in Orbilux/Orbilux.ini and the language in
// "Unknown Organization/Orbilux.conf"; every value there that the settings file lacks is copied
// into it. A value already in the settings file is never replaced, so a second call changes
// nothing. Call it once at the start.
void carryOverOldSettings();
