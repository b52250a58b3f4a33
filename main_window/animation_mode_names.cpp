#include "main_window/animation_mode_names.h"

#include <QStringList>

std::optional<AnimationChoice> animationChoiceNamed(const QString& name) {
    for (const auto& entry : AnimationModeNames)
        if (name == QLatin1String(entry.name)) return entry.choice;
    return std::nullopt;
}

QStringList animationModeNames() {
    QStringList names;
    for (const auto& entry : AnimationModeNames) names << QLatin1String(entry.name);
    return names;
}

QString animationModeNameList() { return animationModeNames().join(QLatin1Char('|')); }
