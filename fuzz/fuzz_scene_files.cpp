// Random bytes as a scene file and as an own-curves file. Whatever the readers accept must
// write back and read again as the same value; nothing may crash or hang.
// Input: one byte choosing the reader (even: scene, odd: own curves), then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/own_curves.h"
#include "app/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        const SceneRead read = sceneFromJson(bytes);
        if (read.error.empty() && !(sceneFromJson(sceneToJson(read.scene)).scene == read.scene))
            std::abort();
        if (!read.error.empty() && !(read.scene == Scene{})) std::abort();
    } else {
        const OwnCurvesRead read = ownCurvesFromJson(bytes);
        if (read.error.empty() &&
            ownCurvesFromJson(ownCurvesToJson(read.curves)).curves != read.curves)
            std::abort();
        if (!read.error.empty() && !read.curves.empty()) std::abort();
    }
    return 0;
}
