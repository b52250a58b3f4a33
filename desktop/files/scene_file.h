#pragma once
// Scene files (*.orbilux): a Scene as UTF-8 JSON that a person can read.
//
//   {
//     "format": "orbilux-szene", "version": 1,
//     "form": "parametric" | "polar",
//     "fields": { "x", "y", "p", "from", "to", "centreX", "centreY", "radius" }  (texts as typed;
//                 in the polar form "x" holds F(W)),
//     "animation": { "varies": "parameter" | "radius" | "centre-x" | "centre-y" | "point" |
//                               "transition" (the command line's names),
//                    "increment": number from -1 to 1 },
//     "view": { "zoom": number > 0, "centreX", "centreY": the world point in the picture's
//               middle (may be missing: the origin), "grid": bool, "fineGrid": bool },
//     "views": { the teaching views' settings; may be missing }
//   }
//
// Keys this program does not know are ignored, so that later versions can add some; a file
// of a later version is refused.

#include <QByteArray>
#include <QString>

#include "desktop/window/scene_state.h"

inline constexpr int SceneFormatVersion = 1;

struct SceneRead {
    Scene scene;
    QString error;  // the fault in German, without the file's name; empty when usable
};

QByteArray sceneToJson(const Scene& scene);
SceneRead sceneFromJson(const QByteArray& bytes);

// The whole file read and checked; the error names the file.
SceneRead readSceneFile(const QString& path);
// Written completely or not at all; the fault names the file, empty on success.
QString writeSceneFile(const QString& path, const Scene& scene);
