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
//                angles are on, so that a lesson without them is written as it always was },
//     "plane": { "picture": "none" | "checkerboard" | "polar" | "file", "image": bool,
//                with "file": "place": { "left", "top", "width" } and "file": the picture
//                file's bytes in Base64 } (only while a picture or its image is shown),
//     "fineImage": true (only while on)
//   }
//
// Presentation mode and smooth lines belong to the screen, not to the lesson: they are not
// kept, and a scene read has them off. Keys this program does not know are ignored, so that
// later versions can add some; a file of a later version is refused. The text written is the
// one the Qt desktop has always written for the same scene, byte for byte.

#include <cstddef>
#include <string>
#include <string_view>

#include "app/json_reading.h"
#include "app/plane_pictures.h"
#include "app/scene.h"

inline constexpr int SceneFormatVersion = 1;

// A scene file holds at most a picture file in Base64 besides what any JSON file of ours holds.
inline constexpr std::size_t MaxSceneFileBytes = MaxPictureFileBytes / 3 * 4 + MaxJsonFileBytes;

struct SceneRead {
    Scene scene;        // the start scene when the bytes are refused
    std::string error;  // the fault in German (run's language), without the file's name
};

std::string sceneToJson(const Scene& scene);
SceneRead sceneFromJson(std::string_view bytes);
