#pragma once
// The view switches the desktop remembers between runs, in the settings file (desktop/files/settings.h).

#include "app/view_settings.h"

// Presentation and smooth lines as remembered between runs (the settings file); the centre is
// never remembered. Missing or unreadable values read as off.
ViewSettings rememberedViewSettings();
void rememberViewSettings(const ViewSettings& settings);
