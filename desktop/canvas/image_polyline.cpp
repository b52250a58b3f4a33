/*
 * Checks once whether the running Qt matches the polyline rules' major and minor version.
 */
#include "desktop/canvas/image_polyline.h"

#include <QLibraryInfo>
#include <QVersionNumber>

bool runningQtHasThesePolylineRules() {
    static const bool same = [] {
        const QVersionNumber running = QLibraryInfo::version();
        const QVersionNumber rules = QVersionNumber::fromString(PolylineRulesQtVersion);
        // Patch numbers are not compared.
        return running.majorVersion() == rules.majorVersion() &&
               running.minorVersion() == rules.minorVersion();
    }();
    return same;
}
