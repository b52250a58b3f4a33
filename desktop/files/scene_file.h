#pragma once
// Scene files (*.orbilux) on disk; their format is app/scene_file.h.

#include <QString>

#include "app/scene_file.h"

// The whole file read and checked, with the loaded picture it carries decoded; the error
// (German) names the file.
SceneRead readSceneFile(const QString& path);
// Written completely or not at all; the fault names the file, empty on success.
QString writeSceneFile(const QString& path, const Scene& scene);
