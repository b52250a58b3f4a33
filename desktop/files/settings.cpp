#include "desktop/files/settings.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString Name = QStringLiteral("Orbilux");

QString userSettingsFile(const QString& organisation) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           organisation + '/' + Name + QStringLiteral(".conf");
}

// Named by its file, so that the user's settings stay where they are when Qt's own are sent
// elsewhere (nameApplication).
QSettings userSettings(const QString& organisation) {
    return QSettings(userSettingsFile(organisation), QSettings::NativeFormat);
}

void carryOver(const QSettings& from, QSettings& to) {
    for (const QString& key : from.allKeys())
        if (!to.contains(key)) to.setValue(key, from.value(key));
}

}  // namespace

void nameApplication() {
    QCoreApplication::setOrganizationName(Name);
    QCoreApplication::setApplicationName(Name);
    // Qt's own dialogs keep their state (the file dialog's last folder, its history and side
    // bar) in QSettings(QSettings::UserScope, "QtProject"): a second file, QtProject.conf, beside
    // the program's. Theirs go to a folder of this run instead, removed at its end: they start as
    // they are made (where a file dialog starts is the program's own, dialog_folder.h).
    static const QTemporaryDir elsewhere;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, elsewhere.path());
}

QSettings programSettings() { return userSettings(Name); }

void carryOverOldSettings() {
    QSettings settings = programSettings();
    carryOver(QSettings(QSettings::IniFormat, QSettings::UserScope, Name, Name), settings);
    // QSettings() where no organisation was set.
    carryOver(userSettings(QStringLiteral("Unknown Organization")), settings);
}
