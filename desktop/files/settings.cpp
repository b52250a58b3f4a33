#include "desktop/files/settings.h"

#include <QCoreApplication>

namespace {

const QString Name = QStringLiteral("Orbilux");

void carryOver(const QSettings& from, QSettings& to) {
    for (const QString& key : from.allKeys())
        if (!to.contains(key)) to.setValue(key, from.value(key));
}

}  // namespace

void nameApplication() {
    QCoreApplication::setOrganizationName(Name);
    QCoreApplication::setApplicationName(Name);
}

QSettings programSettings() { return QSettings(Name, Name); }

void carryOverOldSettings() {
    QSettings settings = programSettings();
    carryOver(QSettings(QSettings::IniFormat, QSettings::UserScope, Name, Name), settings);
    // QSettings() where no organisation was set.
    carryOver(QSettings(QStringLiteral("Unknown Organization"), Name), settings);
}
