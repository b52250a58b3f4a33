#pragma once
// An entry of the curve list. The built-in curves sort by the German order of their names;
// when the teacher has own curves, they stand above them, each group under a heading.

#include <QListWidgetItem>
#include <string>
#include <vector>

class QListWidget;

enum class CurveGroup { OwnHeading, Own, LibraryHeading, BuiltIn };

class CurveListItem : public QListWidgetItem {
public:
    CurveListItem(const QString& text, CurveGroup group);
    CurveGroup group() const { return group_; }
    bool operator<(const QListWidgetItem& other) const override;

private:
    CurveGroup group_;
    std::string sortName_;  // code page 1252, as the library's names are
};

// The group of any entry of the list; a message in place of the names counts as built-in.
CurveGroup curveGroup(const QListWidgetItem& item);

// Fills the list with the built-in names (UTF-8), or with a message when there are none (the
// library could not be read). Nothing is highlighted: the start picture is no curve of the list.
void fillCurveNames(QListWidget& list, const std::vector<std::string>& names);
