#include "desktop/files/scene_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "desktop/files/file_bytes.h"

SceneRead readSceneFile(const QString& path) {
    const FileBytes file = readFileBytes(path);
    SceneRead read;
    if (file.error.isEmpty()) read = sceneFromJson(file.bytes);
    const std::string fault = file.error.isEmpty() ? read.error : file.error.toStdString();
    if (!fault.empty()) read = SceneRead{Scene{}, fileFault(path, fault).toStdString()};
    return read;
}

QString writeSceneFile(const QString& path, const Scene& scene) {
    const QString fault = writeFileBytes(path, sceneToJson(scene));
    if (fault.isEmpty()) return fault;
    return QCoreApplication::translate("Orbilux",
                                       "Die Szene konnte nicht nach „%1“ geschrieben werden: %2.")
        .arg(QFileInfo(path).fileName(), fault);
}
