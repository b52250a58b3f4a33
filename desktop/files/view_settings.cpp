/*
 * Keeps the presentation and smooth-lines switches in the settings file under the "Ansicht" group;
 * each reads as false when missing.
 */
#include "desktop/files/view_settings.h"

#include "desktop/files/settings.h"

namespace {

const QString PresentationKey = QStringLiteral("Ansicht/Praesentation");
const QString AntialiasKey = QStringLiteral("Ansicht/GlatteLinien");

}  // namespace

ViewSettings rememberedViewSettings() {
    const QSettings settings = programSettings();
    ViewSettings view;
    view.presentation = settings.value(PresentationKey, false).toBool();
    view.antialias = settings.value(AntialiasKey, false).toBool();
    return view;
}

void rememberViewSettings(const ViewSettings& view) {
    // The values are written back when this QSettings object is destroyed at the end of the
    // function.
    QSettings settings = programSettings();
    settings.setValue(PresentationKey, view.presentation);
    settings.setValue(AntialiasKey, view.antialias);
}
