/*
 * Sends Qt's accessibility event, then passes the same source and type to the single static
 * listener, which listenToAnnouncements swaps and returns.
 */
#include "desktop/window/announcement.h"

#include <utility>

namespace {

AnnouncementListener& listener() {
    static AnnouncementListener current;
    return current;
}

}  // namespace

void announce(QObject* source, QAccessible::Event type) {
    QAccessibleEvent event(source, type);
    QAccessible::updateAccessibility(&event);
    if (listener()) listener()(source, type);
}

AnnouncementListener listenToAnnouncements(AnnouncementListener next) {
    return std::exchange(listener(), std::move(next));
}
