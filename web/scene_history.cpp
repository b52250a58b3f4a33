/*
 * Keeps lesson snapshots in a list with an index to the current one; settle cuts and appends after
 * the index, while undo and redo only move it.
 */
#include "web/scene_history.h"

void SceneHistory::start(const Scene& scene) {
    steps_.assign(1, lessonOf(scene));
    current_ = 0;
}

void SceneHistory::settle(const Scene& scene) {
    Scene lesson = lessonOf(scene);
    if (lesson == steps_[current_]) return;
    // Cutting here drops the steps after the current one, so settling after an undo loses redo.
    steps_.resize(current_ + 1);
    steps_.push_back(std::move(lesson));
    ++current_;
}

const Scene& SceneHistory::undo() {
    if (canUndo()) --current_;
    return steps_[current_];
}

const Scene& SceneHistory::redo() {
    if (canRedo()) ++current_;
    return steps_[current_];
}
