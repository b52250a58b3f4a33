#include "desktop/window/value_table_model.h"

namespace {

// Rows computed together: a screenful or two, so that scrolling computes a block now and then.
constexpr int BlockRows = 64;
constexpr int ColumnCount = 8;

}  // namespace

void ValueTableModel::show(const Scene& scene, int steps) {
    if (steps != steps_) {
        beginResetModel();
        scene_ = scene;
        steps_ = steps;
        blocks_.clear();
        endResetModel();
        return;
    }
    // As many rows as before: they change in place, and the view keeps where it was scrolled to.
    scene_ = scene;
    blocks_.clear();
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int ValueTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || steps_ == 0 ? 0 : steps_ + 1;
}

int ValueTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

const ValueRow& ValueTableModel::row(int index) const {
    const int block = index / BlockRows;
    auto found = blocks_.find(block);
    if (found == blocks_.end())
        found = blocks_
                    .emplace(block, valueTableRows(scene_, steps_, block * BlockRows, BlockRows))
                    .first;
    return found->second[static_cast<std::size_t>(index % BlockRows)];
}

int ValueTableModel::computedRows() const {
    int rows = 0;
    for (const auto& [first, block] : blocks_) rows += static_cast<int>(block.size());
    return rows;
}

QVariant ValueTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // Numbers stand to the right, as in a spreadsheet.
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const std::vector<std::string> cells = shownRowCells(row(index.row()));
    return QString::fromStdString(cells.at(static_cast<std::size_t>(index.column())));
}

QVariant ValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(
        valueTableHeader(scene_.polar).at(static_cast<std::size_t>(section)));
}
