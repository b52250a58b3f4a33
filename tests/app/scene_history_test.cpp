// A scene's history: when a step is made, what undo and redo give back, what a step is called,
// whether the scene differs from its file, the title and the list of last files.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/scene_history.h"
#include "app/texts.h"
#include "tests/app/file_fixtures.h"

namespace {

// Applies the change to its own copy of the scene and returns that copy, so each case builds on an
// untouched base; with no base given it starts from the default Scene{}.
Scene changed(std::function<void(Scene&)> change, Scene scene = Scene{}) {
    change(scene);
    return scene;
}

// Each change is named from the default scene to the changed one and back again, so the name
// depends only on what differs and not on the direction of the step.
TEST(SceneHistory, StepNamesSayWhatAloneChanged) {
    struct Case {
        const char* expected;
        std::function<void(Scene&)> change;
    };
    // One kind of change names itself, and the grid and fine grid count as one kind. A zoom that
    // also moves the view centre is still "Zoom". Any mix of two kinds, such as zoom with grid,
    // falls back to "Eingabe".
    const Case cases[] = {
        {"Zoom", [](Scene& s) { s.zoom = 1.1; }},
        {"Gitter", [](Scene& s) { s.grid = false; }},
        {"Gitter", [](Scene& s) { s.fineGrid = true; }},
        {"Gitter", [](Scene& s) { s.grid = false, s.fineGrid = true; }},
        {"Mittelpunkt verschieben", [](Scene& s) { s.centreX = "1,5"; }},
        {"Mittelpunkt verschieben", [](Scene& s) { s.centreX = "1", s.centreY = "-2"; }},
        {"Ansicht verschieben", [](Scene& s) { s.view.centreX = 0.5; }},
        // A wheel zoom about the mouse moves the view with it.
        {"Zoom", [](Scene& s) { s.zoom = 0.9, s.view.centreY = 1; }},
        {"Ansicht", [](Scene& s) { s.views.pointPair = true; }},
        {"Ansicht", [](Scene& s) { s.views.parameter = "2"; }},
        {"Eingabe", [](Scene& s) { s.xFormula = "K"; }},
        {"Eingabe", [](Scene& s) { s.p = "2"; }},
        {"Eingabe", [](Scene& s) { s.animation = AnimateRadius; }},
        {"Eingabe", [](Scene& s) { s.increment = -0.01; }},
        // More than one kind of change at once is an input.
        {"Eingabe", [](Scene& s) { s.zoom = 2, s.grid = false; }},
        {"Eingabe", [](Scene& s) { s.centreX = "1", s.view.centreX = 1; }},
    };
    for (const Case& c : cases) {
        const Scene after = changed(c.change);
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(stepName(Scene{}, after), c.expected);
        EXPECT_EQ(stepName(after, Scene{}), c.expected) << "back is the same kind of step";
    }
    // German is set again at once because these tests have no fixture that resets the language,
    // and every later expectation in this file is a German text.
    useTextLanguage(Language::English);
    const std::string english = stepName(Scene{}, changed([](Scene& s) { s.grid = false; }));
    useTextLanguage(Language::German);
    EXPECT_NE(english, "Gitter");
    EXPECT_FALSE(english.empty());
}

// settle returns true only when the lesson changes. The screen switches presentation and antialias
// are neither a step nor a modification of the file.
TEST(SceneHistory, OnlyASettledChangeOfTheLessonIsAStep) {
    SceneHistory history;
    history.restart(Scene{});
    EXPECT_FALSE(history.settle(Scene{})) << "drawn without a change";
    const Scene presentation = changed([](Scene& s) { s.view.presentation = true; });
    EXPECT_FALSE(history.settle(presentation)) << "the screen's switches are no part of a step";
    EXPECT_FALSE(history.isModified(changed([](Scene& s) { s.view.antialias = true; })));
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.undoName(), "");

    // The zoomed scene still carries the presentation switch. It counts as one step, and settled()
    // holds only its lesson part, not the switch.
    const Scene zoomed = changed([](Scene& s) { s.zoom = 2; }, presentation);
    EXPECT_TRUE(history.settle(zoomed));
    EXPECT_FALSE(history.settle(zoomed)) << "settling again makes no second step";
    EXPECT_EQ(history.stepCount(), 1u);
    EXPECT_EQ(history.undoName(), "Zoom");
    EXPECT_EQ(history.settled(), lessonOf(zoomed));
    EXPECT_TRUE(history.isModified(zoomed));
}

// Three settled steps, start to a to b to c, are walked all the way back and forward again,
// checking the names offered for undo and redo after every move.
TEST(SceneHistory, UndoAndRedoWalkTheStepsAndANewStepDropsThoseUndone) {
    const Scene start = unusualScene();
    const Scene a = changed([](Scene& s) { s.zoom = 2; }, start);
    const Scene b = changed([](Scene& s) { s.grid = !s.grid; }, a);
    const Scene c = changed([](Scene& s) { s.xFormula = "K"; }, b);
    SceneHistory history;
    history.restart(start);
    ASSERT_TRUE(history.settle(a));
    ASSERT_TRUE(history.settle(b));
    ASSERT_TRUE(history.settle(c));

    struct Move {
        bool undo;
        std::optional<Scene> shows;
        const char* undoName;
        const char* redoName;
    };
    // Each row gives undo or redo, the scene it returns and the two names afterwards. Moving past
    // either end returns nullopt and leaves both names as they were, for example the fourth undo
    // still offers "Zoom" to redo.
    const Move moves[] = {
        {true, b, "Gitter", "Eingabe"}, {true, a, "Zoom", "Gitter"},
        {true, start, "", "Zoom"},      {true, std::nullopt, "", "Zoom"},
        {false, a, "Zoom", "Gitter"},   {false, b, "Gitter", "Eingabe"},
        {false, c, "Eingabe", ""},      {false, std::nullopt, "Eingabe", ""},
    };
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        const Move& m = moves[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(m.undo ? history.undo() : history.redo(), m.shows);
        if (m.shows) {
            EXPECT_EQ(history.settled(), *m.shows);
        }
        EXPECT_EQ(history.undoName(), m.undoName);
        EXPECT_EQ(history.redoName(), m.redoName);
    }

    // Back at a, settling a new change d drops the undone steps to b and c, leaving two steps (to
    // a and to d) and nothing to redo.
    ASSERT_EQ(history.undo(), b);
    ASSERT_EQ(history.undo(), a);
    const Scene d = changed([](Scene& s) { s.p = "7"; }, a);
    ASSERT_TRUE(history.settle(d));
    EXPECT_EQ(history.stepCount(), 2u) << "the undone steps are gone";
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(), a);
    EXPECT_EQ(history.undo(), start);
    EXPECT_FALSE(history.canUndo());
}

// The default scene with only its zoom changed.
Scene zoomedTo(double zoom) {
    return changed([zoom](Scene& s) { s.zoom = zoom; });
}

// Consecutive settleGesture calls merge into one step until endGesture. The step's result follows
// the latest scene, while undo returns to the scene from before the gesture.
TEST(SceneHistory, AGestureIsOneStepUntilItEnds) {
    SceneHistory history;
    history.restart(Scene{});
    for (const double zoom : {1.1, 1.21, 1.331}) EXPECT_TRUE(history.settleGesture(zoomedTo(zoom)));
    EXPECT_FALSE(history.settleGesture(zoomedTo(1.331))) << "a move that changes nothing";
    EXPECT_EQ(history.stepCount(), 1u);
    EXPECT_EQ(history.undoName(), "Zoom");
    EXPECT_EQ(history.settled(), lessonOf(zoomedTo(1.331)));
    history.endGesture();
    EXPECT_TRUE(history.settleGesture(zoomedTo(2)));
    EXPECT_EQ(history.stepCount(), 2u) << "the next gesture is a step of its own";
    EXPECT_EQ(history.undo(), lessonOf(zoomedTo(1.331)));
    EXPECT_EQ(history.undo(), Scene{});

    // A gesture that comes back to where it began leaves nothing to undo; another kind of
    // change ends it and is a step of its own.
    history.restart(Scene{});
    // Trace: 1.1 then back to Scene{} leaves no step. Then 0.9 and 0.8 make step one, and the
    // plain settle at 0.9 has no change, so it does not end the gesture. The grid settle is step
    // two, and the gesture to 0.7 starts step three.
    EXPECT_TRUE(history.settleGesture(zoomedTo(1.1)));
    EXPECT_TRUE(history.settleGesture(Scene{}));
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.settleGesture(zoomedTo(0.9)));
    EXPECT_FALSE(history.settle(zoomedTo(0.9))) << "a redraw without a change goes on";
    EXPECT_TRUE(history.settleGesture(zoomedTo(0.8)));
    const Scene grid = changed([](Scene& s) { s.grid = !s.grid; }, zoomedTo(0.8));
    EXPECT_TRUE(history.settle(grid));
    EXPECT_TRUE(history.settleGesture(changed([](Scene& s) { s.zoom = 0.7; }, grid)));
    EXPECT_EQ(history.stepCount(), 3u);
    EXPECT_EQ(history.undoName(), "Zoom");
    EXPECT_EQ(history.undo(), grid);
    EXPECT_EQ(history.undo(), lessonOf(zoomedTo(0.8)));
    EXPECT_EQ(history.undo(), Scene{});
}

// A notch joins the step of the previous notch when it comes within WheelBurstMilliseconds of that
// notch, not of the burst's first one. So 1000 to 1650 stays one step, although its whole span is
// larger than the gaps that split the other cases.
TEST(SceneHistory, WheelNotchesCloseTogetherAreOneStep) {
    const struct {
        const char* name;
        std::vector<double> times;  // of one notch each, zooming in further every time
        std::size_t steps;
    } cases[] = {
        {"one notch", {0}, 1},
        {"a quick burst", {1000, 1080, 1200, 1650}, 1},
        {"a pause between two bursts", {0, 100, 200, 200 + WheelBurstMilliseconds + 1, 800}, 2},
        {"every notch after a pause", {0, 600, 1200}, 3},
        {"a clock that went back", {5000, 100}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneHistory history;
        history.restart(Scene{});
        double zoom = 1;
        // The zoom grows by 1.1 on each notch, so every notch is a real change and settleWheel
        // returns true.
        for (const double time : c.times) EXPECT_TRUE(history.settleWheel(zoomedTo(zoom *= 1.1), time));
        EXPECT_EQ(history.stepCount(), c.steps);
    }
    // After the undo, a notch only 100 ms later still makes a fresh step. The undone step is gone,
    // so the count stays at one and undo returns to the default scene.
    SceneHistory history;
    history.restart(Scene{});
    ASSERT_TRUE(history.settleWheel(zoomedTo(1.1), 0));
    ASSERT_TRUE(history.undo().has_value());
    ASSERT_TRUE(history.settleWheel(zoomedTo(1.1), 100));
    EXPECT_EQ(history.stepCount(), 1u) << "an undo ends the burst";
    EXPECT_EQ(history.undo(), Scene{});
}

// showing makes a scene the settled state without adding a step. isModified still compares against
// the scene given to restart, which stands for the file. restart drops every step and makes the
// opened scene both the settled state and the file's state.
TEST(SceneHistory, AShownSceneIsSettledWithoutAStepAndRestartForgetsAll) {
    SceneHistory history;
    history.restart(Scene{});
    const Scene rounded = changed([](Scene& s) { s.increment = 0.02; });
    history.showing(rounded);
    EXPECT_EQ(history.stepCount(), 0u);
    EXPECT_FALSE(history.settle(rounded)) << "what was shown is the settled state";
    EXPECT_TRUE(history.isModified(rounded)) << "but not what the file holds";

    ASSERT_TRUE(history.settle(changed([](Scene& s) { s.zoom = 3; })));
    const Scene opened = unusualScene();
    history.restart(opened);
    EXPECT_EQ(history.stepCount(), 0u);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(), std::nullopt) << "no way back into the scene before";
    EXPECT_EQ(history.settled(), lessonOf(opened));
    EXPECT_FALSE(history.isModified(opened));
}

// saved makes the given scene the file's state. Undoing back to that scene reads as unmodified,
// and the default scene it came from now reads as modified.
TEST(SceneHistory, SavingMakesTheSceneUnchangedAndUndoCanComeBackToIt) {
    SceneHistory history;
    history.restart(Scene{});
    const Scene typed = changed([](Scene& s) { s.p = "2"; });
    const Scene grid = changed([](Scene& s) { s.grid = false; }, typed);
    ASSERT_TRUE(history.settle(typed));
    EXPECT_TRUE(history.isModified(typed));
    history.saved(typed);
    EXPECT_FALSE(history.isModified(typed));
    ASSERT_TRUE(history.settle(grid));
    EXPECT_TRUE(history.isModified(grid));
    const std::optional<Scene> back = history.undo();
    ASSERT_TRUE(back);
    EXPECT_FALSE(history.isModified(*back)) << "undone back to what the file holds";
    EXPECT_TRUE(history.isModified(Scene{}));
}

// With no file, an unmodified scene shows only the program name. An empty file name still gets the
// asterisk before the separator.
TEST(SceneHistory, TitleNamesTheFileAndMarksUnsavedChanges) {
    struct Case {
        std::optional<std::string_view> file;
        bool modified;
        const char* title;
    };
    const Case cases[] = {
        {std::nullopt, false, "Orbilux"},
        {std::nullopt, true, "Neue Szene* \xe2\x80\x93 Orbilux"},
        {"Kreise", false, "Kreise \xe2\x80\x93 Orbilux"},
        {"Kreise", true, "Kreise* \xe2\x80\x93 Orbilux"},
        {"", true, "* \xe2\x80\x93 Orbilux"},  // a file named only ".orbilux"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(documentTitle(c.file, c.modified), c.title);
    }
}

// withRecentFile puts the path first and removes any earlier entry for it. It then cuts the list
// to five, even when the list it was given was already longer.
TEST(SceneHistory, LastFilesKeepTheNewestFirstOnceAndAtMostFive) {
    using Files = std::vector<std::string>;
    struct Case {
        const char* what;
        Files before;
        const char* path;
        Files after;
    };
    const Case cases[] = {
        {"the first", {}, "/a", {"/a"}},
        {"a new one in front", {"/a", "/b"}, "/c", {"/c", "/a", "/b"}},
        {"one again moves to the front", {"/a", "/b", "/c"}, "/c", {"/c", "/a", "/b"}},
        {"the oldest drops out",
         {"/1", "/2", "/3", "/4", "/5"},
         "/6",
         {"/6", "/1", "/2", "/3", "/4"}},
        {"an over-long list is cut",
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7"},
         "/3",
         {"/3", "/1", "/2", "/4", "/5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withRecentFile(c.before, c.path), c.after);
    }
}

}  // namespace
