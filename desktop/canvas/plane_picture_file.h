#pragma once
// A picture file for the plane (PNG, JPEG, whatever Qt's image readers know), decoded by Qt
// into the RGBA bytes the application layer places on the plane (app/plane_pictures.h). The
// size is checked before the pixels are decoded, so a huge file costs no memory.

#include <QString>

#include "app/plane_pictures.h"

// The picture, or its fault (German, naming the file) with no source.
LoadedPicture readPlanePicture(const QString& path);
