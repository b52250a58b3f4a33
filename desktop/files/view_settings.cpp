#include "desktop/files/view_settings.h"

#include <QSettings>

namespace {

const QString PresentationKey = QStringLiteral("Ansicht/Praesentation");
const QString AntialiasKey = QStringLiteral("Ansicht/GlatteLinien");

}  // namespace

ViewSettings rememberedViewSettings() {
    const QSettings settings(QStringLiteral("Orbilux"), QStringLiteral("Orbilux"));
    ViewSettings view;
    view.presentation = settings.value(PresentationKey, false).toBool();
    view.antialias = settings.value(AntialiasKey, false).toBool();
    return view;
}

void rememberViewSettings(const ViewSettings& view) {
    QSettings settings(QStringLiteral("Orbilux"), QStringLiteral("Orbilux"));
    settings.setValue(PresentationKey, view.presentation);
    settings.setValue(AntialiasKey, view.antialias);
}
