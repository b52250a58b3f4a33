// The start button's words say what pressing it does, in the run's language.
#include <gtest/gtest.h>

#include "app/animation_control.h"
#include "app/texts.h"

namespace {

TEST(AnimationControl, TheButtonSaysWhatPressingItDoes) {
    struct Case {
        Language language;
        bool running;
        const char* caption;
        const char* accessibleName;
    };
    const Case cases[] = {
        {Language::German, false, "Animation", "Animation starten"},
        {Language::German, true, "Abbruch", "Animation abbrechen"},
        {Language::English, false, "Animation", "Start the animation"},
        {Language::English, true, "Stop", "Stop the animation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accessibleName);
        useTextLanguage(c.language);
        const AnimationButton button = animationButton(c.running);
        useTextLanguage(Language::German);
        EXPECT_EQ(button.caption, c.caption);
        EXPECT_EQ(button.accessibleName, c.accessibleName);
    }
}

}  // namespace
