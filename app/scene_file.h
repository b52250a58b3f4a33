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
//     "views": { the teaching views' settings; may be missing; "angles": true only while the
//                angles are on, so that a lesson without them is written as it always was }
//   }
//
// Presentation mode and smooth lines belong to the screen, not to the lesson: they are not
// kept, and a scene read has them off. Keys this program does not know are ignored, so that
// later versions can add some; a file of a later version is refused. The text written is the
// one the Qt desktop has always written for the same scene, byte for byte.

#include <string>
#include <string_view>

#include "app/scene.h"

inline constexpr int SceneFormatVersion = 1;

struct SceneRead {
    Scene scene;        // the start scene when the bytes are refused
    std::string error;  // the fault in German (run's language), without the file's name
};

std::string sceneToJson(const Scene& scene);
SceneRead sceneFromJson(std::string_view bytes);
