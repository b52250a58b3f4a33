// The teaching panel read by a screen reader: the field and the sliders named by what they set,
// the field's name following the form (K, or W in polar form).
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "accessibility_support.h"
#include "desktop/window/teaching_panel.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, TeachingPanelFieldAndSlidersAreNamedByWhatTheySet) {
    TeachingViews views;
    views.pointPair = true;
    form->setTeachingViews(views);
    const struct {
        QRadioButton* form;
        const char* field;
        const char* pointSlider;
    } cases[] = {
        {form->RadioButton2, "Punkt A: W", "Schieberegler W"},
        {form->RadioButton1, "Punkt A: K", "Schieberegler K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        c.form->click();
        form->PB5P();
        EXPECT_EQ(accessible(form->Teaching->ParameterEdit)->text(QAccessible::Name), c.field);
        EXPECT_EQ(accessible(form->Teaching->ParameterSlider)->text(QAccessible::Name),
                  c.pointSlider);
        EXPECT_EQ(accessible(form->Teaching->TransitionSlider)->text(QAccessible::Name),
                  "Übergang s");
    }
}

}  // namespace
