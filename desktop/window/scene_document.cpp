#include "desktop/window/scene_document.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>
#include <QUndoCommand>

#include "desktop/files/dialog_folder.h"
#include "desktop/files/scene_file.h"
#include "desktop/files/settings.h"
#include "desktop/window/tform1.h"
#include <QCoreApplication>
#include "desktop/window/window_dialogs.h"

namespace {

constexpr int RecentFileCount = 5;
const QString RecentFilesKey = QStringLiteral("recentScenes");
// Translated when a dialog opens, not at program start: the translator comes later.
QString sceneFilter() {
    return QCoreApplication::translate("Orbilux", "Orbilux-Szene (*.orbilux)");
}

// What a step changed, for "Rückgängig: …" in the menu.
QString stepName(const Scene& before, const Scene& after) {
    Scene rest = before;
    const auto onlyDiffers = [&](auto... members) {
        ((rest.*members = after.*members), ...);
        return rest == after;
    };
    if (onlyDiffers(&Scene::zoom)) return QCoreApplication::translate("Orbilux", "Zoom");
    rest = before;
    if (onlyDiffers(&Scene::grid, &Scene::fineGrid))
        return QCoreApplication::translate("Orbilux", "Gitter");
    rest = before;
    if (onlyDiffers(&Scene::centreX, &Scene::centreY))
        return QCoreApplication::translate("Orbilux", "Mittelpunkt verschieben");
    rest = before;
    // Presentation and smooth lines are no part of a step: only the panned centre differs.
    if (onlyDiffers(&Scene::view))
        return QCoreApplication::translate("Orbilux", "Ansicht verschieben");
    rest = before;
    // The wheel zooms about the mouse: the view's centre moves with the zoom.
    if (onlyDiffers(&Scene::zoom, &Scene::view))
        return QCoreApplication::translate("Orbilux", "Zoom");
    rest = before;
    if (onlyDiffers(&Scene::views)) return QCoreApplication::translate("Orbilux", "Ansicht");
    return QCoreApplication::translate("Orbilux", "Eingabe");
}

class SceneStep : public QUndoCommand {
public:
    SceneStep(SceneDocument& document, Scene before, Scene after, const QString& text)
        : QUndoCommand(text),
          document_(document),
          before_(std::move(before)),
          after_(std::move(after)) {}
    void undo() override { document_.show(before_); }
    void redo() override {
        // Pushed after the window already shows the new state.
        if (first_)
            first_ = false;
        else
            document_.show(after_);
    }

private:
    SceneDocument& document_;
    Scene before_;
    Scene after_;
    bool first_ = true;
};

}  // namespace

SceneDocument::SceneDocument(TForm1& form) : QObject(&form), form_(form) {}

void SceneDocument::start() {
    start_ = committed_ = saved_ = lessonOf(gatherScene(form_));
    updateTitle();
}

void SceneDocument::settle() {
    // A running animation can be undone before it has become a step: undo stops it first.
    ActionUndo->setEnabled(stack_.canUndo() || form_.Timer1->isActive());
    if (showing_ || form_.dragUnderWay() || form_.Timer1->isActive()) return;
    const Scene now = lessonOf(gatherScene(form_));
    if (now == committed_) return;
    Scene before = std::exchange(committed_, now);
    const QString name = stepName(before, now);
    stack_.push(new SceneStep(*this, std::move(before), now, name));
    ActionUndo->setEnabled(true);
    updateTitle();
}

bool SceneDocument::isModified() const { return lessonOf(gatherScene(form_)) != saved_; }

void SceneDocument::show(const Scene& scene) {
    showing_ = true;
    applyScene(form_, scene);
    form_.showTeachingViews();
    committed_ = scene;
    form_.PB5P();
    showing_ = false;
    updateTitle();
}

void SceneDocument::updateTitle() {
    const bool modified = isModified();
    QString title;
    if (!file_.isEmpty())
        title = QFileInfo(file_).completeBaseName() + (modified ? QStringLiteral("*") : QString()) +
                QStringLiteral(" – Orbilux");
    else
        title = modified ? QCoreApplication::translate("Orbilux", "Neue Szene* – Orbilux")
                         : QStringLiteral("Orbilux");
    form_.setWindowTitle(title);
}

void SceneDocument::stopAnimation() {
    if (form_.Timer1->isActive()) form_.D10C();
}

void SceneDocument::undo() {
    stopAnimation();
    stack_.undo();
}

void SceneDocument::redo() {
    stopAnimation();
    stack_.redo();
}

bool SceneDocument::mayDiscardChanges() {
    if (!isModified()) return true;
    const QString name = file_.isEmpty() ? QCoreApplication::translate("Orbilux", "Neue Szene")
                                         : QFileInfo(file_).completeBaseName();
    switch (form_.Dialogs.askUnsaved(name)) {
        case UnsavedAnswer::Save: return save();
        case UnsavedAnswer::Discard: return true;
        case UnsavedAnswer::Cancel: break;
    }
    return false;
}

void SceneDocument::newScene() {
    if (!mayDiscardChanges()) return;
    stopAnimation();
    file_.clear();
    stack_.clear();
    saved_ = start_;
    show(start_);
}

bool SceneDocument::openWithDialog() {
    if (!mayDiscardChanges()) return false;
    const QString path = form_.Dialogs.openFileName(
        QCoreApplication::translate("Orbilux", "Szene öffnen"), sceneFilter());
    return !path.isEmpty() && loadFile(path);
}

bool SceneDocument::openFile(const QString& path) { return mayDiscardChanges() && loadFile(path); }

bool SceneDocument::loadFile(const QString& path) {
    const SceneRead read = readSceneFile(path);
    if (!read.error.empty()) {
        form_.Dialogs.warn(QCoreApplication::translate("Orbilux", "Szene öffnen"), QString::fromStdString(read.error));
        return false;
    }
    stopAnimation();
    file_ = QFileInfo(path).absoluteFilePath();
    stack_.clear();
    saved_ = read.scene;
    show(read.scene);
    // What the window made of the file (the increment rounded to its steps) is what it holds.
    saved_ = committed_ = lessonOf(gatherScene(form_));
    rememberFile(file_);
    updateTitle();
    return true;
}

bool SceneDocument::save() { return file_.isEmpty() ? saveAs() : saveTo(file_); }

bool SceneDocument::saveAs() {
    const QString suggestion =
        file_.isEmpty() ? QCoreApplication::translate("Orbilux", "szene.orbilux") : file_;
    QString path = form_.Dialogs.saveFileName(
        QCoreApplication::translate("Orbilux", "Szene speichern unter"), sceneFilter(), suggestion);
    if (path.isEmpty()) return false;
    if (!path.endsWith(QStringLiteral(".orbilux"), Qt::CaseInsensitive))
        path += QStringLiteral(".orbilux");
    return saveTo(path);
}

bool SceneDocument::saveTo(const QString& path) {
    settle();
    const Scene now = lessonOf(gatherScene(form_));
    if (const QString fault = writeSceneFile(path, now); !fault.isEmpty()) {
        form_.Dialogs.warn(QCoreApplication::translate("Orbilux", "Szene speichern"), fault);
        return false;
    }
    file_ = QFileInfo(path).absoluteFilePath();
    saved_ = now;
    rememberFile(file_);
    updateTitle();
    return true;
}

QStringList SceneDocument::recentFiles() const {
    return programSettings().value(RecentFilesKey).toStringList();
}

void SceneDocument::rememberFile(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > RecentFileCount) files.removeLast();
    programSettings().setValue(RecentFilesKey, files);
    // Opened from the list of last files or the command line too, not only through a dialog.
    rememberDialogFolder(path);
}

void SceneDocument::fillRecentMenu() {
    MenuRecent->clear();
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        QAction* entry = MenuRecent->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), this,
            [this, path] { openFile(path); });
        entry->setToolTip(path);
    }
    if (files.isEmpty())
        MenuRecent->addAction(QCoreApplication::translate("Orbilux", "(keine)"))->setEnabled(false);
}

void SceneDocument::buildMenus() {
    QMenu& file = *form_.MenuDatei;
    QAction* before = form_.ActionSavePicture;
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
    file.insertMenu(before, MenuRecent);
    // Filled when opened: the list may have changed in another window of the program.
    connect(MenuRecent, &QMenu::aboutToShow, this, &SceneDocument::fillRecentMenu);
    ActionSave = entry(QCoreApplication::translate("Orbilux", "&Speichern"), &SceneDocument::save,
                       QKeySequence(Qt::CTRL | Qt::Key_S));
    ActionSaveAs = entry(QCoreApplication::translate("Orbilux", "Speichern &unter …"),
                         &SceneDocument::saveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file.insertSeparator(before);

    QMenu& edit = *form_.MenuBearbeiten;
    QAction* first = edit.actions().value(0);
    ActionUndo = new QAction(QCoreApplication::translate("Orbilux", "&Rückgängig"), &edit);
    ActionUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ActionRedo = new QAction(QCoreApplication::translate("Orbilux", "&Wiederherstellen"), &edit);
    ActionRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {ActionUndo, ActionRedo}) action->setEnabled(false);
    edit.insertAction(first, ActionUndo);
    edit.insertAction(first, ActionRedo);
    edit.insertSeparator(first);
    connect(ActionUndo, &QAction::triggered, this, &SceneDocument::undo);
    connect(ActionRedo, &QAction::triggered, this, &SceneDocument::redo);
    connect(&stack_, &QUndoStack::canUndoChanged, ActionUndo,
            [this](bool can) { ActionUndo->setEnabled(can || form_.Timer1->isActive()); });
    connect(&stack_, &QUndoStack::canRedoChanged, ActionRedo, &QAction::setEnabled);
    connect(&stack_, &QUndoStack::undoTextChanged, ActionUndo, [this](const QString& text) {
        ActionUndo->setText(
            text.isEmpty() ? QCoreApplication::translate("Orbilux", "&Rückgängig")
                           : QCoreApplication::translate("Orbilux", "&Rückgängig: %1").arg(text));
    });
    connect(&stack_, &QUndoStack::redoTextChanged, ActionRedo, [this](const QString& text) {
        ActionRedo->setText(
            text.isEmpty()
                ? QCoreApplication::translate("Orbilux", "&Wiederherstellen")
                : QCoreApplication::translate("Orbilux", "&Wiederherstellen: %1").arg(text));
    });
}
