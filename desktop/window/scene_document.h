#pragma once
// The scene the window shows as a document: its file, whether it has unsaved changes (shown
// in the title), the last five files, and undo and redo on Qt's undo stack.
//
// A step is the difference between two settled states of the window. The window settles
// after every finished drawing and when the animation stops; outside a drag of the centre
// and a running animation, settings that differ from those after the last step end a step.
// So a drawn change of the fields, a library choice, a zoom or grid click are one step each,
// a drag is one step at its release and an animation one step from start to stop. Saving
// settles too, so that undo comes back to what the file holds.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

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

    bool isModified() const;
    const QString& fileName() const { return file_; }
    QUndoStack& undoStack() { return stack_; }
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
    bool saveTo(const QString& path);
    void rememberFile(const QString& path);
    void fillRecentMenu();
    void stopAnimation();

    TForm1& form_;
    QUndoStack stack_;
    Scene start_;
    Scene committed_;  // the state after the last step
    Scene saved_;      // the state the file holds
    QString file_;
    bool showing_ = false;
};
