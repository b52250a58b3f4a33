#pragma once
// The view switches the desktop remembers between runs, in Qt's settings.

#include "app/view_settings.h"

// Presentation and smooth lines as remembered between runs (Qt's settings); the centre is
// never remembered. Missing or unreadable values read as off.
ViewSettings rememberedViewSettings();
void rememberViewSettings(const ViewSettings& settings);
