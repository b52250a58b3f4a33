// The view's switches read by a screen reader: the grid buttons and every switch of "Ansicht"
// are checkable and checked while their setting is on, however the setting was changed.
#include <QMenu>
#include <QToolButton>

#include "accessibility_support.h"
#include "desktop/window/scene_state.h"
#include "ugraph/grid_switches.h"
#include "window_fixture.h"

namespace {

// Each grid is checked four times: at the start, after a click on its tool button, after its menu
// entry is triggered, and after a scene is applied and drawn. At each step the scene, the button
// and the entry must agree.
TEST_F(WindowTest, GridSwitchesAreCheckedWhileTheirGridIsOn) {
    const struct {
        const char* name;
        QToolButton* button;
        QAction* entry;
        // This points to the member of Scene that holds this grid's setting, so one loop body can
        // read either grid through gatherScene(*form).*s.grid.
        bool Scene::*grid;
    } switches[] = {
        {"fine grid", form->S1, form->ActionFineGrid, &Scene::fineGrid},
        {"coarse grid", form->S2, form->ActionGrid, &Scene::grid},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        QAccessibleInterface* button = accessible(s.button);
        QAccessibleInterface* entry = accessibleEntry(form->MenuAnsicht, s.entry);
        // Every later state read goes through this pointer, so a missing menu entry ends the case
        // here.
        ASSERT_NE(entry, nullptr);
        const auto expectShown = [&](bool on, const char* after) {
            SCOPED_TRACE(after);
            EXPECT_EQ(gatherScene(*form).*s.grid, on);
            EXPECT_TRUE(button->state().checkable);
            EXPECT_EQ(button->state().checked, on);
            EXPECT_TRUE(entry->state().checkable);
            EXPECT_EQ(entry->state().checked, on);
        };
        // The start value is read rather than assumed, so the test holds whichever way the grid
        // starts. The button then flips it, and the entry flips it back.
        const bool atStart = gatherScene(*form).*s.grid;
        expectShown(atStart, "start");
        s.button->click();
        expectShown(!atStart, "the tool button");
        s.entry->trigger();
        expectShown(atStart, "the menu entry");
        // Changed elsewhere: an undo step or an opened scene is applied and drawn.
        Scene scene = gatherScene(*form);
        scene.*s.grid = !atStart;
        applyScene(*form, scene);
        // The switches are read only after PB5P, so they reflect the scene as drawn, not just as
        // applied.
        form->PB5P();
        expectShown(!atStart, "an applied scene");
    }
}

// These two switches have no tool button, so only their menu entries are read. Each starts
// unchecked and must follow its setter on and off again.
TEST_F(WindowTest, PresentationAndSmoothLinesAreCheckedWhileOn) {
    const struct {
        const char* name;
        QAction* entry;
        // This is a setter of TForm1, called on the window through form.get()->*s.set, so one loop
        // serves both switches.
        void (TForm1::*set)(bool);
    } switches[] = {
        {"smooth lines", form->ActionAntialias, &TForm1::setAntialias},
        {"presentation", form->ActionPresentation, &TForm1::setPresentation},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        QAccessibleInterface* entry = accessibleEntry(form->MenuAnsicht, s.entry);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->state().checkable);
        EXPECT_FALSE(entry->state().checked);
        (form.get()->*s.set)(true);
        EXPECT_TRUE(entry->state().checked);
        (form.get()->*s.set)(false);
        EXPECT_FALSE(entry->state().checked);
    }
}

}  // namespace
