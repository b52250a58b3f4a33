#pragma once
// Undo and redo for the page: the lessons (lessonOf) the page has shown, one step for every
// settled change. The page settles after each action outside a drag and an animation, as the
// desktop window does, so a whole drag or a whole animation run is one step.

#include <cstddef>
#include <vector>

#include "app/scene.h"

class SceneHistory {
public:
    // Forgets every step; the scene becomes the first.
    void start(const Scene& scene);
    // One step more when the scene's lesson differs from the current step; redo is dropped.
    void settle(const Scene& scene);
    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < steps_.size(); }
    // The lesson of the step before (after); the scene stays as it is at either end.
    const Scene& undo();
    const Scene& redo();

private:
    std::vector<Scene> steps_{Scene{}};
    std::size_t current_ = 0;
};
