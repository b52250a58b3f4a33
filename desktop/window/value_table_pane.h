#pragma once
// The pane "Wertetabelle": the app layer's table of values for the window's scene, with the
// number of steps N, "Kopieren" (tab-separated onto the clipboard) and "Als CSV speichern …".
// The cells show the numbers rounded for reading (shownRowCells), on one line each; copy and
// CSV keep every digit.
// A window of its own beside the main one, so that the picture keeps its size; while it is
// open it follows every drawing (a changed field, a dragged M, the animation).

#include <QDialog>

#include "app/scene.h"
#include "app/value_table.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
struct WindowDialogs;

class ValueTablePane : public QDialog {
    Q_OBJECT
public:
    ValueTablePane(QWidget* parent, WindowDialogs& dialogs);

    QSpinBox* StepsEdit = nullptr;      // N
    QLabel* StepsMessage = nullptr;     // why a typed N is refused; hidden while none is
    QTableWidget* Table = nullptr;      // the rows, eight columns
    QPushButton* CopyButton = nullptr;  // "Kopieren"
    QPushButton* SaveButton = nullptr;  // "Als CSV speichern …"

    // Shows the table of this scene; recomputes only when the scene or N changed.
    void showScene(const Scene& scene);
    const ValueTable& table() const { return table_; }

    void copyToClipboard();
    void saveWithDialog();

private:
    void checkTypedSteps(const QString& typed);
    void recompute();

    WindowDialogs& dialogs_;
    Scene scene_;
    int shownSteps_ = 0;
    bool computed_ = false;
    ValueTable table_;
};
