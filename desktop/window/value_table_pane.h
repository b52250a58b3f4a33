#pragma once
// The pane "Wertetabelle": the app layer's table of values for the window's scene, with the
// number of steps N, "Kopieren" (tab-separated onto the clipboard) and "Als CSV speichern …".
// The cells show the numbers rounded for reading (shownRowCells), on one line each; copy and
// CSV keep every digit.
// A window of its own beside the main one, so that the picture keeps its size; while it is
// open it follows every drawing (a changed field, a dragged M, the animation).

#include <QDialog>
#include <functional>

#include "app/scene.h"
#include "app/value_table.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class ValueTableModel;
struct WindowDialogs;

class ValueTablePane : public QDialog {
    Q_OBJECT
public:
    ValueTablePane(QWidget* parent, WindowDialogs& dialogs);

    QSpinBox* StepsEdit = nullptr;      // N
    QLabel* StepsMessage = nullptr;     // why a typed N is refused; hidden while none is
    QTableView* Table = nullptr;        // the rows, eight columns, computed where it looks
    QPushButton* CopyButton = nullptr;  // "Kopieren"
    QPushButton* SaveButton = nullptr;  // "Als CSV speichern …"
    QLabel* Status = nullptr;           // "Wird berechnet …" while a long table is copied or saved

    // Shows the table of this scene; the rows in sight are computed anew only when the scene's
    // table or N changed.
    void showScene(const Scene& scene);
    // The whole table shown, computed for the call.
    ValueTable table() const { return valueTable(scene_, shownSteps_); }

    void copyToClipboard();
    void saveWithDialog();

private:
    void checkTypedSteps(const QString& typed);
    void recompute();
    // Copying or saving a long table takes a while: until the work is done the pane says it is
    // working and the pointer shows it.
    void whileBusy(const std::function<void()>& work);

    WindowDialogs& dialogs_;
    Scene scene_;
    int shownSteps_ = 0;
    bool computed_ = false;
    ValueTableModel* model_ = nullptr;
};
