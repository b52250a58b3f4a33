#pragma once
// The rows of the pane "Wertetabelle" as a model for Qt's table view: a table of a hundred
// thousand rows is computed only where the view looks (in blocks, kept until the scene or N
// changes), so that the pane follows a dragged M or a running animation at the cost of the rows
// in sight, whatever N is.

#include <QAbstractTableModel>
#include <unordered_map>
#include <vector>

#include "app/scene.h"
#include "app/value_table.h"

class ValueTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The table of this scene at N steps from now on; the view asks again for what it shows.
    void show(const Scene& scene, int steps);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // How many rows of the table shown now have been computed: what the view asked for.
    int computedRows() const;

private:
    const ValueRow& row(int index) const;

    Scene scene_;
    int steps_ = 0;  // 0: no table yet
    mutable std::unordered_map<int, std::vector<ValueRow>> blocks_;  // by first row / BlockRows
};
