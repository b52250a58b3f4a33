// Formula messages reach a screen reader: the feedback line carries the message and announces
// it as it appears, rejected fields as an alert; an unchanged message is not announced again,
// and a cleared one leaves nothing to read.
#include <QLabel>
#include <utility>
#include <vector>

#include "accessibility_support.h"
#include "desktop/window/announcement.h"
#include "window_fixture.h"

namespace {

class FeedbackAnnouncementTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        previous_ = listenToAnnouncements([this](QObject* source, QAccessible::Event type) {
            if (source == form->FeedbackLine) heard.push_back(type);
        });
    }
    void TearDown() override {
        listenToAnnouncements(std::move(previous_));
        WindowTest::TearDown();
    }

    std::vector<QAccessible::Event> heard;

private:
    AnnouncementListener previous_;
};

TEST_F(FeedbackAnnouncementTest, AMessageIsAnnouncedOnceAsItAppears) {
    QAccessibleInterface* line = accessible(form->FeedbackLine);
    const struct {
        const char* typed;
        std::vector<QAccessible::Event> announced;
        const char* message;
    } cases[] = {
        {"FOO(K)", {QAccessible::Alert}, "Y = f(K): unbekannter Name „FOO“ an Stelle 1"},
        {"FOO(K)", {}, "Y = f(K): unbekannter Name „FOO“ an Stelle 1"},
        {"BAR(K)", {QAccessible::Alert}, "Y = f(K): unbekannter Name „BAR“ an Stelle 1"},
        // A note is told politely, by the change of the line's description.
        {"2*COS(K", {}, "Y = f(K): "},
        {"2*COS(K)", {}, ""},
        {"FOO(K)", {QAccessible::Alert}, "Y = f(K): unbekannter Name „FOO“ an Stelle 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        heard.clear();
        type(form->Edit2, c.typed);
        form->PB5P();
        EXPECT_EQ(heard, c.announced);
        const QString description = line->text(QAccessible::Description);
        if (*c.message == '\0')
            EXPECT_TRUE(description.isEmpty()) << description.toStdString();
        else
            EXPECT_TRUE(description.startsWith(c.message)) << description.toStdString();
    }
}

}  // namespace
