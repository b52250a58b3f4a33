#pragma once
// One tick of the animation: the scene's choice changes by its increment, and where a value
// passes its limit the increment's sign turns, so the next tick goes back. The limits that
// are the picture's edges are taken through the Viewport of the last drawing, whose size is
// width × height pixels.

struct Scene;

void stepAnimation(Scene& scene, int width, int height);
