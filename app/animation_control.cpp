#include "app/animation_control.h"

#include "app/texts.h"

AnimationButton animationButton(bool running) {
    // The window's own context: the button's start words are the window's too.
    if (running)
        return {translate("TForm1", "Abbruch"), translate("TForm1", "Animation abbrechen")};
    return {translate("TForm1", "Animation"), translate("TForm1", "Animation starten")};
}
