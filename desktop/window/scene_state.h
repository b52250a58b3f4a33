#pragma once
// The window's controls and the Scene they show (app/scene.h): gathered from the window and
// applied to it here and nowhere else, so that a new setting of the window is one member of
// Scene and one line in each direction.

#include "app/scene.h"

class TForm1;

Scene gatherScene(const TForm1& form);

// Puts the scene into the fields and switches, touching only the controls whose value
// differs (a field being typed in keeps its cursor); draws nothing and leaves the teaching
// panel to the caller (showTeachingViews reads fields, which may draw from MCARLO). Presentation and smooth
// lines stay as the window has them unless told to apply them too.
enum class ScreenSwitches { Keep, Apply };
void applyScene(TForm1& form, const Scene& scene, ScreenSwitches switches = ScreenSwitches::Keep);
