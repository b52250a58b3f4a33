/*
 * Builds the Animation chooser's captions, translated in the "AnimationChoice" context, one per
 * AnimationChoice and in its order.
 */
#include "app/animation_choice.h"

#include "app/texts.h"

std::vector<std::string> animationChoiceCaptions() {
    return {translate("AnimationChoice", "Parameter"),
            translate("AnimationChoice", "Kreisradius"),
            translate("AnimationChoice", "M waagerecht"),
            translate("AnimationChoice", "M senkrecht"),
            translate("AnimationChoice", "Punkt A"),
            translate("AnimationChoice", "Zeitlupe")};
}
