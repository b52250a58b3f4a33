#pragma once
// Qt's start looks into the user's runtime folder (XDG_RUNTIME_DIR) and, where no desktop
// session has set one (a server, a school's build machine, ssh), warns about it on standard
// error. The program, window or command line, gets a folder of its own instead, so that what it
// prints is all its own: made with the owner-only permissions the runtime folder must have,
// removed at the end.

#include <QTemporaryDir>
#include <optional>

class PrivateRuntimeFolder {
public:
    // Points XDG_RUNTIME_DIR at a new private folder when it is unset or empty; a set one is
    // left alone. Create it before the application object, which reads the variable.
    PrivateRuntimeFolder();

private:
    std::optional<QTemporaryDir> folder_;
};
