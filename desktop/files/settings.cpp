#include "desktop/files/settings.h"

#include <QCoreApplication>

namespace {

const QString Name = QStringLiteral("Orbilux");

// Qt's own dialogs keep their state (the file dialog's last folder, its history and side bar)
// in QSettings(QSettings::UserScope, "QtProject") of the default format: a second file,
// QtProject.conf, beside the program's. Their default format keeps nothing instead: they start
// as they are made (where a file dialog starts is the program's own, dialog_folder.h), and the
// program's settings stay in one file. A write that fails leaves no file behind.
bool readNothing(QIODevice&, QSettings::SettingsMap&) { return true; }
bool writeNothing(QIODevice&, const QSettings::SettingsMap&) { return false; }

QSettings::Format nothingKept() {
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("nothing-kept"), readNothing, writeNothing);
    return format;
}

QSettings userSettings(const QString& organisation) {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation, Name);
}

void carryOver(const QSettings& from, QSettings& to) {
    for (const QString& key : from.allKeys())
        if (!to.contains(key)) to.setValue(key, from.value(key));
}

}  // namespace

void nameApplication() {
    QCoreApplication::setOrganizationName(Name);
    QCoreApplication::setApplicationName(Name);
    QSettings::setDefaultFormat(nothingKept());
}

QSettings programSettings() { return userSettings(Name); }

void carryOverOldSettings() {
    QSettings settings = programSettings();
    carryOver(QSettings(QSettings::IniFormat, QSettings::UserScope, Name, Name), settings);
    // QSettings() where no organisation was set.
    carryOver(userSettings(QStringLiteral("Unknown Organization")), settings);
}
