#include "desktop/window/curve_list_item.h"

#include <QListWidget>

CurveListItem::CurveListItem(ListingEntry entry)
    : QListWidgetItem(QString::fromStdString(entry.name)), entry_(std::move(entry)) {
    // The list may elide a long name; the tooltip shows it whole.
    setToolTip(text());
    if (isCurveEntry(entry_)) return;
    setFlags(Qt::NoItemFlags);
    if (entry_.kind == ListingKind::Message) return;
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // Not chosen, but read: navy like the library's own heading, not the pale grey a disabled
    // entry would get.
    setForeground(QColor(0, 0, 128));
}

const ListingEntry& listingEntry(const QListWidgetItem& item) {
    if (const auto* entry = dynamic_cast<const CurveListItem*>(&item)) return entry->entry();
    // An item put in by other hands loads nothing.
    static const ListingEntry foreign{ListingKind::Message, {}};
    return foreign;
}

void fillCurveNames(QListWidget& list, const std::vector<ListingEntry>& entries) {
    list.clear();
    for (const ListingEntry& entry : entries) list.addItem(new CurveListItem(entry));
}

std::vector<ListingEntry> listedEntries(const QListWidget& list) {
    std::vector<ListingEntry> entries;
    entries.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row) entries.push_back(listingEntry(*list.item(row)));
    return entries;
}
