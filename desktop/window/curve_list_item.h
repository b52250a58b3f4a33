#pragma once
// An entry of the curve list as the window shows it: the app layer's ListingEntry
// (app/library_listing.h), which decides the order, the headings and what an entry loads, with
// its tooltip and the headings' look.

#include <QListWidgetItem>
#include <vector>

#include "app/library_listing.h"

class QListWidget;

class CurveListItem : public QListWidgetItem {
public:
    explicit CurveListItem(ListingEntry entry);
    const ListingEntry& entry() const { return entry_; }

private:
    ListingEntry entry_;
};

// The entry behind any item of the list.
const ListingEntry& listingEntry(const QListWidgetItem& item);

// Replaces the list's items by the entries, in their order. Nothing is highlighted: the caller
// puts the keyboard's place back where it belongs.
void fillCurveNames(QListWidget& list, const std::vector<ListingEntry>& entries);

// The entries of the list's items, in its order.
std::vector<ListingEntry> listedEntries(const QListWidget& list);
