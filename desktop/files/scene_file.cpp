/*
 * Reads and writes scene files, leaving their JSON format to sceneFromJson and sceneToJson.
 * Reading bounds the file by MaxSceneFileBytes, decodes any picture it carries, and frames the
 * first fault with the file's name.
 */
#include "desktop/files/scene_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "desktop/files/file_bytes.h"
#include "desktop/files/plane_picture_file.h"

SceneRead readSceneFile(const QString& path) {
    const FileBytes file = readFileBytes(path, MaxSceneFileBytes);
    SceneRead read;
    if (file.error.isEmpty()) read = sceneFromJson(file.bytes);
    // A loaded picture the file carries is decoded here, so that the scene read is whole.
    if (file.error.isEmpty() && read.error.empty())
        read.error = restoreScenePicture(read.scene.plane);
    const std::string fault = file.error.isEmpty() ? read.error : file.error.toStdString();
    // On any fault the scene becomes an empty Scene, so a half-read scene never reaches the
    // caller.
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
