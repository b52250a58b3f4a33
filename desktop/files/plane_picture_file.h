#pragma once
// A picture file for the plane (PNG, JPEG, whatever Qt's image readers know), decoded by Qt
// into the RGBA bytes the application layer places on the plane (app/plane_pictures.h). The
// size is checked before the pixels are decoded, so a huge file costs no memory. The file's
// bytes stay with the picture, so that a scene file can carry it.

#include <QString>
#include <memory>
#include <string>

#include "app/plane_pictures.h"

// The picture, or its fault (German, naming the file) with no source.
LoadedPicture readPlanePicture(const QString& path);
// The picture in a file's bytes; `name` names the file in the fault.
LoadedPicture decodePlanePicture(const std::string& name,
                                 std::shared_ptr<const std::string> bytes);

// A scene just read from a file whose plane carries a picture file (awaitsPicture): the
// picture decoded and put where the file placed it. The fault (German) when its bytes give
// no picture, for a message that names the scene's file; the plane is then unchanged.
std::string restoreScenePicture(PlaneView& plane);
