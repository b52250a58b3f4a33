#include "desktop/cli/private_runtime_folder.h"

#include <QDir>
#include <QFile>

namespace {
const char* const RuntimeVariable = "XDG_RUNTIME_DIR";
}

PrivateRuntimeFolder::PrivateRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty(RuntimeVariable)) return;
    // QTemporaryDir makes the folder readable, writable and searchable by its owner only.
    folder_.emplace(QDir::tempPath() + QStringLiteral("/orbilux-runtime-XXXXXX"));
    if (folder_->isValid()) qputenv(RuntimeVariable, QFile::encodeName(folder_->path()));
}
