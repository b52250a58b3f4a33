// Scenes in the window: every field and switch survives saving and opening with the same
// picture; bad files leave the window as it was; the title and the question before changes
// are lost; the last files.
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <functional>

#include "desktop/window/increment_spin_edit.h"
#include "desktop/files/scene_file.h"
#include "scene_fixture.h"
#include "ugraph/grid_switches.h"

namespace {

// One edit of a single field or switch, made on a new scene, together with whether it should
// change the picture.
struct Change {
    const char* what;
    // Receives the fixture as well as the window, so that entries such as the library curve can
    // use the fixture's helpers.
    std::function<void(SceneWindowTest&, TForm1&)> make;
    // Compared against the new-scene picture; the animation choice and the increment leave the
    // picture as it is.
    bool changesPicture;
};

// The using declarations make the protected helpers public, so the lambdas in the table outside
// the class can call them.
class SceneRoundTrip : public SceneWindowTest {
public:
    using SceneWindowTest::choose;
    using SceneWindowTest::type;
};

const Change changes[] = {
    {"X formula", [](auto&, TForm1& f) { SceneRoundTrip::type(f.Edit1, "SIN(2*K)"); }, true},
    {"Y formula", [](auto&, TForm1& f) { SceneRoundTrip::type(f.Edit2, "COS(3*K)"); }, true},
    {"polar form",
     [](auto&, TForm1& f) {
         // The polar switch is clicked first, so the formula typed next is the one in polar form.
         f.RadioButton2->click();
         SceneRoundTrip::type(f.Edit1, "1+COS(W)");
     },
     true},
    {"P", [](auto&, TForm1& f) { SceneRoundTrip::type(f.EditP, "2,5"); }, true},
    {"von", [](auto&, TForm1& f) { SceneRoundTrip::type(f.EditA, "0"); }, true},
    {"bis", [](auto&, TForm1& f) { SceneRoundTrip::type(f.EditE, "PI/2"); }, true},
    {"centre x", [](auto&, TForm1& f) { SceneRoundTrip::type(f.E24, "1,5"); }, true},
    {"centre y", [](auto&, TForm1& f) { SceneRoundTrip::type(f.E23, "-1"); }, true},
    {"radius", [](auto&, TForm1& f) { SceneRoundTrip::type(f.E22, "SQRT(2)"); }, true},
    {"animation choice", [](auto&, TForm1& f) { f.ComboBox1->setCurrentIndex(2); }, false},
    {"increment", [](auto&, TForm1& f) { f.Rx12->setValue(-0.25); }, false},
    {"zoom", [](auto&, TForm1& f) { f.S3Click(), f.S3Click(), f.S3Click(); }, true},
    {"view panned and zoomed about the mouse",
     [](auto&, TForm1& f) {
         // Pan and zoom are applied together, so reopening must restore the combined view and not
         // just one of them.
         f.panBy(-120, 45);
         f.zoomAt(-3, QPoint(500, 200), 0);
     },
     true},
    {"coarse grid", [](auto&, TForm1& f) { f.S36C(); }, true},
    {"fine grid", [](auto&, TForm1& f) { f.S1Click(); }, true},
    {"point pair at K = 2",
     [](auto&, TForm1& f) {
         // A default TeachingViews with only the point pair on and its parameter set, so no other
         // view is switched on.
         TeachingViews views;
         views.pointPair = true;
         views.parameter = "2";
         f.setTeachingViews(views);
     },
     true},
    {"free point A",
     [](auto&, TForm1& f) {
         TeachingViews views;
         // The free point is switched on together with the point pair, at (0.75, -1.5).
         views.pointPair = views.freePoint = true;
         views.freeX = 0.75;
         views.freeY = -1.5;
         f.setTeachingViews(views);
     },
     true},
    {"image of the grid", [](auto&, TForm1& f) { f.ActionGridImage->trigger(); }, true},
    {"slow motion at s = 0,3",
     [](auto&, TForm1& f) {
         TeachingViews views;
         views.slowMotion = true;
         views.transition = 0.3;
         f.setTeachingViews(views);
     },
     true},
    {"library curve",
     [](auto& test, TForm1&) {
         // make receives a SceneWindowTest&, so the cast is needed to reach choose through
         // SceneRoundTrip.
         static_cast<SceneRoundTrip&>(test).choose(QStringLiteral("Archimedische Spirale"));
     },
     true},
};

TEST_F(SceneRoundTrip, EveryFieldAndSwitchOpensAsSavedWithTheSamePicture) {
    // Taken before any change; the loop also expects every new scene to draw exactly this picture
    // again.
    const QImage start = form->picture();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each change starts from a new scene, so only its own field differs from the defaults.
        form->Document->newScene();
        change.make(*this, *form);
        form->PB5P();
        const Scene saved = gatherScene(*form);
        const QImage picture = form->picture();
        EXPECT_EQ(picture != start, change.changesPicture);

        // Answers the file dialog of saveAs; every round writes over the same file.
        script.files.push_back(path("runde.orbilux"));
        ASSERT_TRUE(form->Document->saveAs());
        form->Document->newScene();
        // The counter is never reset, so this proves that no round asked about unsaved changes
        // after a save.
        ASSERT_EQ(script.unsavedAsked, 0) << "a saved scene is left without asking";
        EXPECT_EQ(form->picture(), start);
        ASSERT_TRUE(form->Document->openFile(path("runde.orbilux")));
        EXPECT_EQ(gatherScene(*form), saved);
        EXPECT_EQ(form->picture(), picture);
        // A file that was just opened counts as unmodified.
        EXPECT_FALSE(form->Document->isModified());
    }
    EXPECT_TRUE(script.warnings.isEmpty());
}

TEST_F(SceneWindowTest, BadFilesLeaveTheWindowAsItWasAndSayWhy) {
    // P = 3 makes the scene modified and different from a new scene, so any change made by a
    // failed open would show.
    type(form->EditP, "3");
    form->PB5P();
    const Scene before = gatherScene(*form);
    const QImage picture = form->picture();
    const QString title = form->windowTitle();
    const struct {
        const char* name;
        QByteArray bytes;
        const char* fault;
    } cases[] = {
        {"leer.orbilux", "", "sie ist leer"},
        {"halb.orbilux", QByteArray::fromStdString(sceneToJson(Scene{}).substr(0, 100)), "bricht mitten im Inhalt ab"},
        {"text.orbilux", "Kreis", "kein gültiges JSON"},
        {"latin1.orbilux", "{\"format\": \"\xd6\"}", "kein UTF-8-Text"},
        {"neu.orbilux", "{\"format\": \"orbilux-szene\", \"version\": 7}", "neueren Version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        script.warnings.clear();
        // Discard is queued for the unsaved-changes question, so the open can fail only because of
        // the file.
        script.unsaved.push_back(UnsavedAnswer::Discard);
        EXPECT_FALSE(form->Document->openFile(path(c.name)));
        // Exactly one warning, and it names both the file and the fault.
        ASSERT_EQ(script.warnings.size(), 1);
        EXPECT_TRUE(script.warnings[0].contains(QString::fromUtf8(c.name)));
        EXPECT_TRUE(script.warnings[0].contains(QString::fromUtf8(c.fault)))
            << script.warnings[0].toStdString();
        // The scene, the picture and the title are all as they were before the failed open.
        EXPECT_EQ(gatherScene(*form), before);
        EXPECT_EQ(form->picture(), picture);
        EXPECT_EQ(form->windowTitle(), title);
    }
}

TEST_F(SceneWindowTest, TitleShowsTheSceneAndItsUnsavedChanges) {
    // A fresh window shows only the program name; the first change adds the scene's name with an
    // asterisk.
    EXPECT_EQ(form->windowTitle(), "Orbilux");
    type(form->EditP, "2");
    EXPECT_EQ(form->windowTitle(), "Neue Szene* – Orbilux");
    // save on a scene without a file asks for a name, answered from the queue; the title then
    // shows the base name without the extension.
    script.files.push_back(path("Kreise.orbilux"));
    ASSERT_TRUE(form->Document->save());
    EXPECT_EQ(form->windowTitle(), "Kreise – Orbilux");
    form->S36C();
    EXPECT_EQ(form->windowTitle(), "Kreise* – Orbilux");
    // Undoing the grid change brings the scene back to what was saved, so the asterisk goes away.
    form->Document->undo();
    EXPECT_EQ(form->windowTitle(), "Kreise – Orbilux") << "undone back to what the file holds";
}

TEST_F(SceneWindowTest, ChangesAreNotLostWithoutAsking) {
    type(form->EditP, "2");
    form->PB5P();
    const Scene changed = gatherScene(*form);

    script.unsaved.push_back(UnsavedAnswer::Cancel);
    form->Document->newScene();
    EXPECT_EQ(gatherScene(*form), changed) << "Abbrechen keeps everything";
    script.unsaved.push_back(UnsavedAnswer::Cancel);
    // Cancel on close keeps the window open, and close returns false.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());

    // Save asks for a file because the scene has none yet; afterwards the new scene has P back at
    // 1.
    script.unsaved.push_back(UnsavedAnswer::Save);
    script.files.push_back(path("gerettet.orbilux"));
    form->Document->newScene();
    EXPECT_EQ(readSceneFile(path("gerettet.orbilux")).scene, changed) << "Speichern saves first";
    EXPECT_EQ(form->EditP->text(), "1");

    type(form->EditA, "0");
    script.unsaved.push_back(UnsavedAnswer::Discard);
    ASSERT_TRUE(form->Document->openFile(path("gerettet.orbilux")));
    EXPECT_EQ(gatherScene(*form), changed) << "Verwerfen opens the other scene";
    // Four questions so far: new scene (Cancel), close (Cancel), new scene (Save) and opening
    // (Discard).
    EXPECT_EQ(script.unsavedAsked, 4);

    // No file answer is queued: the scene now has its own file, so saving must not ask for one.
    script.unsaved.push_back(UnsavedAnswer::Save);
    type(form->EditA, "1");
    EXPECT_TRUE(form->close()) << "saved into its own file, then closed";
    EXPECT_EQ(readSceneFile(path("gerettet.orbilux")).scene.from, "1");
    EXPECT_TRUE(script.warnings.isEmpty());
}

TEST_F(SceneWindowTest, TheLastFiveFilesAreKeptNewestFirst) {
    QStringList names;
    // Seven saves, each with its own P and file; names is kept newest first and ends as szene7
    // down to szene1.
    for (int i = 1; i <= 7; ++i) {
        const QString name = path("szene%1.orbilux").arg(i);
        type(form->EditP, QString::number(i));
        script.files.push_back(name);
        ASSERT_TRUE(form->Document->saveAs());
        names.prepend(name);
    }
    // Opening names[3], szene4, moves it to the front, so the five kept are szene4, szene7,
    // szene6, szene5 and szene3.
    ASSERT_TRUE(form->Document->openFile(names[3]));
    names.move(3, 0);
    EXPECT_EQ(form->Document->recentFiles(), names.mid(0, 5));
    // The menu entries are read after aboutToShow is emitted, as when the menu opens.
    emit form->Document->MenuRecent->aboutToShow();
    ASSERT_EQ(form->Document->MenuRecent->actions().size(), 5);
    // The third entry is szene6, which was saved with P = 6.
    form->Document->MenuRecent->actions()[2]->trigger();
    EXPECT_EQ(form->Document->fileName(), names[2]);
    EXPECT_EQ(form->EditP->text(), "6");
}

TEST_F(SceneWindowTest, MenuEntriesAndTheirKeys) {
    const struct {
        QAction* action;
        const char* keys;
    } cases[] = {
        {form->Document->ActionOpen, "Ctrl+O"},
        {form->Document->ActionSave, "Ctrl+S"},
        {form->Document->ActionSaveAs, "Ctrl+Shift+S"},
        {form->ActionSavePicture, "Ctrl+E"},
        {form->Document->ActionUndo, "Ctrl+Z"},
        {form->Document->ActionRedo, "Ctrl+Shift+Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Compares against the primary shortcut; Redo's second key is checked below.
        EXPECT_EQ(c.action->shortcut(), QKeySequence(QString::fromUtf8(c.keys)));
    }
    EXPECT_TRUE(form->Document->ActionRedo->shortcuts().contains(QKeySequence("Ctrl+Y")));
    EXPECT_TRUE(form->MenuDatei->actions().contains(form->Document->ActionOpen));
    EXPECT_TRUE(form->MenuBearbeiten->actions().contains(form->Document->ActionUndo));
}

}  // namespace
