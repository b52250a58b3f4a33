/*
 * Clears two screen-only view settings on a by-value copy, leaving the caller's scene unchanged.
 */
#include "app/scene.h"

Scene lessonOf(Scene scene) {
    scene.view.presentation = false;
    scene.view.antialias = false;
    return scene;
}
