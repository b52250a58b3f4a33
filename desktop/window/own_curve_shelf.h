#pragma once
// The teacher's own curves in the window: kept in the user's data folder, shown in the
// curve list above the built-in ones, chosen like them, and saved, renamed, deleted,
// exported and imported through the menu "Kurven".

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "app/curve_library.h"
#include "desktop/files/own_curve_file.h"

class QAction;
class TForm1;

class OwnCurveShelf : public QObject {
    Q_OBJECT
public:
    explicit OwnCurveShelf(TForm1& form);

    // Reads the curves from the file at path (the data folder's file when empty). A file that
    // cannot be read is set aside under another name, never overwritten, and the user is told.
    void load(const QString& path = QString());
    const std::vector<OwnCurve>& curves() const { return curves_; }
    const QString& path() const { return path_; }

    // The menu entries; false when cancelled or refused (the user has been told why).
    bool saveCurrent();
    bool renameChosen();
    bool deleteChosen();
    bool exportAll();
    bool importFrom(const QString& path);
    bool importWithDialog();

    QAction* ActionSaveCurve = nullptr;
    QAction* ActionRename = nullptr;
    QAction* ActionDelete = nullptr;
    QAction* ActionExport = nullptr;
    QAction* ActionImport = nullptr;

    // Puts the entries into the menu "Kurven".
    void buildMenu();
    // Follows the list's choice for the entries that act on the chosen own curve.
    void watchList();

private:
    const OwnCurve* chosen() const;
    // Asks for a name that no other own curve has; nothing when cancelled.
    std::optional<QString> askName(const QString& title, const QString& suggestion,
                                   const std::vector<OwnCurve>& others);
    // Writes the curves and shows them; the old ones stay when the file cannot be written.
    bool keep(std::vector<OwnCurve> curves, const QString& select);
    void showInList(const QString& select);
    void updateActions();

    TForm1& form_;
    std::vector<OwnCurve> curves_;
    QString path_;
    // Set when an unreadable file could not be set aside: it must not be overwritten.
    bool writable_ = true;
};
