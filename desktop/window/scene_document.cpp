/*
 * Keeps the window's scene as a document. SceneHistory holds the steps: this class gathers the
 * scene from TForm1 and hands it to the history, and shows a scene from the history or from a file
 * by applying it to the window. Control comes from the menu entries buildMenus makes; newScene and
 * the open paths ask mayDiscardChanges first and stop a running animation. show sets showing_ for
 * the time it applies and redraws, so that any settle reached meanwhile records nothing. After
 * each change of history or file, the undo entries and the title are brought up to date.
 */
#include "desktop/window/scene_document.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>

#include "desktop/files/dialog_folder.h"
#include "desktop/files/scene_file.h"
#include "desktop/files/settings.h"
#include "desktop/window/tform1.h"
#include <QCoreApplication>
#include "desktop/window/window_dialogs.h"

namespace {

// Key of the recent-file list in programSettings, stored as a string list in the order
// withRecentFile returns.
const QString RecentFilesKey = QStringLiteral("recentScenes");
// Translated when a dialog opens, not at program start: the translator comes later.
QString sceneFilter() {
    return QCoreApplication::translate("Orbilux", "Orbilux-Szene (*.orbilux)");
}

}  // namespace

SceneDocument::SceneDocument(TForm1& form) : QObject(&form), form_(form) {}

void SceneDocument::start() {
    // start_ keeps the lessonOf form of the window's first scene; newScene goes back to it.
    start_ = lessonOf(gatherScene(form_));
    history_.restart(start_);
    updateTitle();
}

void SceneDocument::settle() {
    settleBy([this](const Scene& scene) { return history_.settle(scene); });
}

void SceneDocument::settleWheel(double milliseconds) {
    settleBy([this, milliseconds](const Scene& scene) {
        return history_.settleWheel(scene, milliseconds);
    });
}

void SceneDocument::settleBy(const std::function<bool(const Scene&)>& record) {
    // Called after every drawing: the menu and title change only when a step was made.
    if (showing_ || form_.dragUnderWay() || form_.Timer1->isActive() ||
        !record(gatherScene(form_))) {
        // A running animation can be undone before it has become a step: undo stops it first.
        ActionUndo->setEnabled(history_.canUndo() || form_.Timer1->isActive());
        // Nothing was recorded, so the step names and title stay; record ran only if none of the
        // first three tests held, so the history never sees a scene while showing, dragging or
        // animating.
        return;
    }
    // Reached only when record returned true, that is, when the history made a step.
    updateUndoActions();
    updateTitle();
}

void SceneDocument::updateUndoActions() {
    // Nothing to update before buildMenus has created the entries.
    if (!ActionUndo) return;
    ActionUndo->setEnabled(history_.canUndo() || form_.Timer1->isActive());
    ActionRedo->setEnabled(history_.canRedo());
    const QString undoName = QString::fromStdString(history_.undoName());
    const QString redoName = QString::fromStdString(history_.redoName());
    // With a step name the entry reads "&Rückgängig: <name>"; an empty name gives the plain
    // caption.
    ActionUndo->setText(
        undoName.isEmpty()
            ? QCoreApplication::translate("Orbilux", "&Rückgängig")
            : QCoreApplication::translate("Orbilux", "&Rückgängig: %1").arg(undoName));
    ActionRedo->setText(
        redoName.isEmpty()
            ? QCoreApplication::translate("Orbilux", "&Wiederherstellen")
            : QCoreApplication::translate("Orbilux", "&Wiederherstellen: %1").arg(redoName));
}

// Compares what the window holds now with the history's saved state; updateTitle calls this, and
// the typed fields call updateTitle on every text change, so the scene is gathered each time.
bool SceneDocument::isModified() const { return history_.isModified(gatherScene(form_)); }

void SceneDocument::show(const Scene& scene) {
    // showing_ stays true while the scene is applied and drawn, and is reset before the entries
    // and title follow.
    showing_ = true;
    applyScene(form_, scene);
    form_.showTeachingViews();
    // applyScene uses its default Keep here, so presentation and smooth lines stay as the window
    // has them.
    history_.showing(scene);
    form_.PB5P();
    showing_ = false;
    updateUndoActions();
    updateTitle();
}

void SceneDocument::updateTitle() {
    std::optional<std::string> name;
    // Only the name without folder and last extension, e.g. "/a/kurve.orbilux" gives "kurve"; with
    // no file the name stays empty and documentTitle chooses the title.
    if (!file_.isEmpty()) name = QFileInfo(file_).completeBaseName().toStdString();
    form_.setWindowTitle(QString::fromStdString(documentTitle(name, isModified())));
}

void SceneDocument::stopAnimation() {
    if (form_.Timer1->isActive()) form_.D10C();
}

void SceneDocument::undo() {
    stopAnimation();
    // An empty optional, with no step to go back to, shows nothing; the animation has been stopped
    // either way.
    if (const std::optional<Scene> before = history_.undo()) show(*before);
}

void SceneDocument::redo() {
    stopAnimation();
    if (const std::optional<Scene> after = history_.redo()) show(*after);
}

bool SceneDocument::mayDiscardChanges() {
    // An unchanged scene passes without a question.
    if (!isModified()) return true;
    const QString name = file_.isEmpty() ? QCoreApplication::translate("Orbilux", "Neue Szene")
                                         : QFileInfo(file_).completeBaseName();
    switch (form_.Dialogs.askUnsaved(name)) {
        // The save's own result decides: a cancelled file dialog or a failed write keeps the
        // scene.
        case UnsavedAnswer::Save: return save();
        case UnsavedAnswer::Discard: return true;
        case UnsavedAnswer::Cancel: break;
    }
    // Cancel falls through to here and keeps the scene.
    return false;
}

void SceneDocument::newScene() {
    if (!mayDiscardChanges()) return;
    stopAnimation();
    // Without a file name the next save goes through saveAs and its dialog.
    file_.clear();
    // The history restarts from start_, so undo cannot lead back into the discarded scene.
    history_.restart(start_);
    show(start_);
}

bool SceneDocument::openWithDialog() {
    if (!mayDiscardChanges()) return false;
    const QString path = form_.Dialogs.openFileName(
        QCoreApplication::translate("Orbilux", "Szene öffnen"), sceneFilter());
    // An empty path means the dialog was cancelled; loadFile is then not called.
    return !path.isEmpty() && loadFile(path);
}

bool SceneDocument::openFile(const QString& path) { return mayDiscardChanges() && loadFile(path); }

bool SceneDocument::loadFile(const QString& path) {
    const SceneRead read = readSceneFile(path);
    // A read fault leaves the window, the history and the file name as they were.
    if (!read.error.empty()) {
        form_.Dialogs.warn(QCoreApplication::translate("Orbilux", "Szene öffnen"),
                           QString::fromStdString(read.error));
        return false;
    }
    stopAnimation();
    file_ = QFileInfo(path).absoluteFilePath();
    // This first restart is for show; the restart after it replaces it with what the controls
    // hold.
    history_.restart(read.scene);
    show(read.scene);
    // What the window made of the file (the increment rounded to its steps) is what it holds.
    history_.restart(gatherScene(form_));
    // The second restart came after show, so the entries are refreshed once more.
    updateUndoActions();
    rememberFile(file_);
    updateTitle();
    return true;
}

// A scene never saved or opened goes through the file dialog.
bool SceneDocument::save() { return file_.isEmpty() ? saveAs() : saveTo(file_); }

bool SceneDocument::saveAs() {
    const QString suggestion =
        file_.isEmpty() ? QCoreApplication::translate("Orbilux", "szene.orbilux") : file_;
    QString path = form_.Dialogs.saveFileName(
        QCoreApplication::translate("Orbilux", "Szene speichern unter"), sceneFilter(), suggestion);
    if (path.isEmpty()) return false;
    // "kurve" becomes "kurve.orbilux"; "Kurve.ORBILUX" is kept as typed.
    if (!path.endsWith(QStringLiteral(".orbilux"), Qt::CaseInsensitive))
        path += QStringLiteral(".orbilux");
    return saveTo(path);
}

bool SceneDocument::saveTo(const QString& path) {
    settle();
    // The file gets the lessonOf form of the scene, as start_ does.
    const Scene now = lessonOf(gatherScene(form_));
    if (const QString fault = writeSceneFile(path, now); !fault.isEmpty()) {
        form_.Dialogs.warn(QCoreApplication::translate("Orbilux", "Szene speichern"), fault);
        return false;
    }
    file_ = QFileInfo(path).absoluteFilePath();
    // Marks `now` as the saved state that isModified compares against.
    history_.saved(now);
    rememberFile(file_);
    updateTitle();
    return true;
}

QStringList SceneDocument::recentFiles() const {
    // A missing key gives an empty list, which the menu shows as "(keine)".
    return programSettings().value(RecentFilesKey).toStringList();
}

void SceneDocument::rememberFile(const QString& path) {
    std::vector<std::string> files;
    // withRecentFile works on std::string, so the list goes there and back.
    for (const QString& file : recentFiles()) files.push_back(file.toStdString());
    QStringList kept;
    for (const std::string& file : withRecentFile(std::move(files), path.toStdString()))
        kept.append(QString::fromStdString(file));
    programSettings().setValue(RecentFilesKey, kept);
    // Opened from the list of last files or the command line too, not only through a dialog.
    rememberDialogFolder(path);
}

void SceneDocument::fillRecentMenu() {
    MenuRecent->clear();
    const QStringList files = recentFiles();
    // Entries are numbered from 1 as accelerators, e.g. the third reads "&3 kurve.orbilux"; the
    // full path is the tooltip, and each slot holds its own copy of the path.
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        QAction* entry = MenuRecent->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), this,
            [this, path] { openFile(path); });
        entry->setToolTip(path);
    }
    // An empty list still shows one disabled entry, so the submenu is never blank.
    if (files.isEmpty())
        MenuRecent->addAction(QCoreApplication::translate("Orbilux", "(keine)"))->setEnabled(false);
}

void SceneDocument::buildMenus() {
    QMenu& file = *form_.MenuDatei;
    QAction* before = form_.ActionSavePicture;
    // Each entry is parented to the Datei menu and inserted before ActionSavePicture, so the new
    // entries keep their order ahead of it; a null `before` appends them.
    const auto entry = [&](const QString& caption, auto handler, const QKeySequence& key) {
        auto* action = new QAction(caption, &file);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        file.insertAction(before, action);
        return action;
    };
    ActionNew = entry(QCoreApplication::translate("Orbilux", "&Neu"), &SceneDocument::newScene,
                      QKeySequence::New);
    ActionOpen = entry(QCoreApplication::translate("Orbilux", "Ö&ffnen …"),
                       &SceneDocument::openWithDialog, QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuRecent = new QMenu(QCoreApplication::translate("Orbilux", "&Zuletzt geöffnet"), &file);
    // Inserted at the same place, so it lands between "Öffnen" and "Speichern".
    file.insertMenu(before, MenuRecent);
    // Filled when opened: the list may have changed in another window of the program.
    connect(MenuRecent, &QMenu::aboutToShow, this, &SceneDocument::fillRecentMenu);
    ActionSave = entry(QCoreApplication::translate("Orbilux", "&Speichern"), &SceneDocument::save,
                       QKeySequence(Qt::CTRL | Qt::Key_S));
    ActionSaveAs = entry(QCoreApplication::translate("Orbilux", "Speichern &unter …"),
                         &SceneDocument::saveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The separator parts the scene entries from the picture entry that follows.
    file.insertSeparator(before);

    QMenu& edit = *form_.MenuBearbeiten;
    // value(0) gives null for an empty "Bearbeiten" menu, and the entries are then appended.
    QAction* first = edit.actions().value(0);
    ActionUndo = new QAction(QCoreApplication::translate("Orbilux", "&Rückgängig"), &edit);
    ActionUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ActionRedo = new QAction(QCoreApplication::translate("Orbilux", "&Wiederherstellen"), &edit);
    ActionRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Both start disabled; updateUndoActions enables them once the history has steps.
    for (QAction* action : {ActionUndo, ActionRedo}) action->setEnabled(false);
    edit.insertAction(first, ActionUndo);
    edit.insertAction(first, ActionRedo);
    edit.insertSeparator(first);
    connect(ActionUndo, &QAction::triggered, this, &SceneDocument::undo);
    connect(ActionRedo, &QAction::triggered, this, &SceneDocument::redo);
}
