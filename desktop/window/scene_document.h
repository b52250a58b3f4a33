#pragma once
// The scene the window shows as a document: its file, whether it has unsaved changes (shown
// in the title), the last five files, and undo and redo. What makes a step, what it is called,
// the title and the list of last files are the app layer's (app/scene_history.h); here they
// meet the menus, the dialogs and the settings file.
//
// The window settles after every finished drawing, when the animation stops and when a pan
// ends; outside a drag and a running animation it hands its scene to the history. Saving
// settles too, so that undo comes back to what the file holds.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/scene_history.h"
#include "desktop/window/scene_state.h"

class QAction;
class QMenu;
class TForm1;

class SceneDocument : public QObject {
    Q_OBJECT
public:
    explicit SceneDocument(TForm1& form);

    // The window's settings now are those of a new, unchanged scene.
    void start();
    // Ends a step if the window's settings differ from those after the last one.
    void settle();
    // The same after a wheel notch at `milliseconds`: a burst of notches is one step.
    void settleWheel(double milliseconds);

    bool isModified() const;
    const QString& fileName() const { return file_; }
    const SceneHistory& history() const { return history_; }
    QStringList recentFiles() const;

    // The menu entries. Those that would lose changes ask first; false when the user cancelled
    // or the file could not be read or written (the user has been told).
    void newScene();
    bool openWithDialog();
    bool openFile(const QString& path);  // asks first
    bool loadFile(const QString& path);  // does not ask
    bool save();
    bool saveAs();
    // Asks "Speichern", "Verwerfen", "Abbrechen" when there are unsaved changes.
    bool mayDiscardChanges();

    void undo();
    void redo();

    // Shows a state without making a step (undo, redo, opening a scene).
    void show(const Scene& scene);
    void updateTitle();

    QAction* ActionNew = nullptr;
    QAction* ActionOpen = nullptr;
    QAction* ActionSave = nullptr;
    QAction* ActionSaveAs = nullptr;
    QMenu* MenuRecent = nullptr;
    QAction* ActionUndo = nullptr;
    QAction* ActionRedo = nullptr;

    // Puts the entries into the menus "Datei" and "Bearbeiten".
    void buildMenus();

private:
    // Records the window's scene with `record` where a step may be made now.
    void settleBy(const std::function<bool(const Scene&)>& record);
    bool saveTo(const QString& path);
    void rememberFile(const QString& path);
    void fillRecentMenu();
    void stopAnimation();
    // The menu's undo and redo entries follow the history.
    void updateUndoActions();

    TForm1& form_;
    SceneHistory history_;
    Scene start_;
    QString file_;
    bool showing_ = false;
};
