// Presentation mode and smooth lines: the "Ansicht" entries, F5 and Esc, and the remembered
// switches. Presentation puts the window in full screen and draws for the back row (wide
// curves, large texts, the image dashed, smooth lines); both switches are off at start.
#include <QAction>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include "desktop/window/tform1.h"
#include "ugraph/drawing_style.h"

void TForm1::buildViewMenu() {
    MenuAnsicht->addSeparator();
    ActionPresentation = MenuAnsicht->addAction(tr("Präsentation"));
    ActionPresentation->setCheckable(true);
    ActionPresentation->setShortcut(QKeySequence(Qt::Key_F5));
    connect(ActionPresentation, &QAction::triggered, this, &TForm1::setPresentation);
    ActionAntialias = MenuAnsicht->addAction(tr("Glatte Linien"));
    ActionAntialias->setCheckable(true);
    connect(ActionAntialias, &QAction::triggered, this, &TForm1::setAntialias);
    ActionResetView = MenuAnsicht->addAction(tr("Ansicht zurücksetzen"), this, &TForm1::resetView);

    // Esc leaves presentation mode; it is no shortcut while the mode is off, so that dialogs
    // and the fields keep their own use of the key.
    auto* leave = new QAction(this);
    leave->setShortcut(QKeySequence(Qt::Key_Escape));
    leave->setEnabled(false);
    connect(leave, &QAction::triggered, this, [this] { setPresentation(false); });
    connect(ActionPresentation, &QAction::toggled, leave, &QAction::setEnabled);
    addAction(leave);
}

void TForm1::setPresentation(bool on) {
    View.presentation = on;
    rememberViewSettings(View);
    applyView();
}

void TForm1::setAntialias(bool on) {
    View.antialias = on;
    rememberViewSettings(View);
    applyView();
}

void TForm1::restoreViewSettings() {
    const ViewSettings remembered = rememberedViewSettings();
    View.presentation = remembered.presentation;
    View.antialias = remembered.antialias;
    applyView();
}

void TForm1::applyView() {
    ActionPresentation->setChecked(View.presentation);
    ActionAntialias->setChecked(View.antialias);
    const bool fullScreen = windowState() & Qt::WindowFullScreen;
    if (View.presentation && !fullScreen) {
        normalGeometry_ = geometry();
        // Without a window manager nothing acts on the state: the window covers the screen
        // itself (with one, this is the geometry it gives a full-screen window anyway). The
        // geometry goes first: setting it clears the state.
        if (isVisible()) setGeometry(screen()->geometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else if (!View.presentation && fullScreen) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        if (normalGeometry_.isValid()) setGeometry(normalGeometry_);
    }
    // The message under the picture speaks to the back row as the picture's texts do.
    QFont lineFont = font();
    if (View.presentation) {
        const int scale = PresentationStyle.textScale;
        if (lineFont.pointSizeF() > 0)
            lineFont.setPointSizeF(lineFont.pointSizeF() * scale);
        else
            lineFont.setPixelSize(lineFont.pixelSize() * scale);
    }
    FeedbackLine->setFont(lineFont);
    // Before the window is shown its paint box has no size yet: the first paint draws.
    if (isVisible()) PB5P();
}
