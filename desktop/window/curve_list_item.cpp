#include "desktop/window/curve_list_item.h"

#include "desktop/canvas/cp1252.h"
#include "app/curve_library.h"

CurveListItem::CurveListItem(const QString& text, CurveGroup group)
    : QListWidgetItem(text), group_(group), sortName_(toCp1252(text)) {
    // The list may elide a long name; the tooltip shows it whole.
    setToolTip(text);
    if (group == CurveGroup::OwnHeading || group == CurveGroup::LibraryHeading) {
        setFlags(Qt::NoItemFlags);
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
        // Not chosen, but read: navy like the library's own heading, not the pale grey a
        // disabled entry would get.
        setForeground(QColor(0, 0, 128));
    }
}

bool CurveListItem::operator<(const QListWidgetItem& other) const {
    const CurveGroup otherGroup = curveGroup(other);
    if (group_ != otherGroup) return group_ < otherGroup;
    const auto* entry = dynamic_cast<const CurveListItem*>(&other);
    return germanLess(sortName_, entry ? entry->sortName_ : toCp1252(other.text()));
}

CurveGroup curveGroup(const QListWidgetItem& item) {
    const auto* entry = dynamic_cast<const CurveListItem*>(&item);
    return entry ? entry->group() : CurveGroup::BuiltIn;
}
