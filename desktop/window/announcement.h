#pragma once
// Telling a screen reader about a change it should speak without the user going there: Qt's
// accessibility event, which Qt passes on only while assistive technology listens. A listener
// set here hears every announcement too, so that tests can follow them without a screen reader.

#include <QAccessible>
#include <functional>

class QObject;

void announce(QObject* source, QAccessible::Event type);

using AnnouncementListener = std::function<void(QObject* source, QAccessible::Event type)>;
// Sets the listener (none at start; an empty one removes it) and returns the one before.
AnnouncementListener listenToAnnouncements(AnnouncementListener listener);
