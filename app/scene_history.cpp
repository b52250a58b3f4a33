/*
 * Keeps a scene's undo and redo history as a list of steps, each a pair of lesson states (the part
 * of a Scene that lessonOf keeps) with a menu name. settle and settleGesture compare each scene
 * handed over with settled_, the state after the last step. A plain settle adds a new step, while
 * a gesture keeps widening the last step. undo and redo only move done_ and settled_, and any of
 * these calls ends a gesture. The file also builds the window title and the recent-files list.
 */
#include "app/scene_history.h"

#include <algorithm>
#include <utility>

#include "app/texts.h"

void SceneHistory::restart(const Scene& scene) {
    endGesture();
    steps_.clear();
    done_ = 0;
    // Both are set to the same lesson state, so isModified is false until the scene changes.
    settled_ = saved_ = lessonOf(scene);
}

bool SceneHistory::settle(const Scene& scene) {
    Scene now = lessonOf(scene);
    if (now == settled_) return false;
    endGesture();
    // Cuts off the undone steps before the new one is added, so they can no longer be redone.
    steps_.resize(done_);
    std::string name = stepName(settled_, now);
    // The braces evaluate left to right, so exchange copies now into settled_ and returns the old
    // state as before, and only then is now moved into after.
    steps_.push_back({std::exchange(settled_, now), std::move(now), std::move(name)});
    ++done_;
    return true;
}

bool SceneHistory::settleGesture(const Scene& scene) {
    // gesture_ becomes true only if settle recorded a step, so a first move that changes nothing
    // opens no gesture.
    if (!gesture_) return gesture_ = settle(scene);
    Scene now = lessonOf(scene);
    if (now == settled_) return false;
    // With gesture_ set, the last step is the gesture's own step, because every other call that
    // adds a step or moves done_ ends the gesture first.
    Step& step = steps_.back();
    if (now == step.before) {
        // Back where the gesture began: no step is left, and a further change opens one again.
        steps_.pop_back();
        --done_;
        gesture_ = false;
    } else {
        step.after = now;
        step.name = stepName(step.before, now);
    }
    settled_ = std::move(now);
    return true;
}

void SceneHistory::endGesture() {
    gesture_ = false;
    lastNotch_.reset();
}

bool SceneHistory::settleWheel(const Scene& scene, double milliseconds) {
    // Example: if the last notch was at 1000 ms, a notch at 1400 joins the burst, but one at 1600
    // or at 900 ends it and opens a new step.
    const bool burst = gesture_ && lastNotch_ && milliseconds >= *lastNotch_ &&
                       milliseconds - *lastNotch_ <= WheelBurstMilliseconds;
    if (!burst) endGesture();
    const bool changed = settleGesture(scene);
    // The time is kept only while a gesture is open, so a notch that changed nothing cannot start
    // a burst for the next notch.
    if (gesture_) lastNotch_ = milliseconds;
    return changed;
}

void SceneHistory::showing(const Scene& scene) {
    endGesture();
    settled_ = lessonOf(scene);
}

std::optional<Scene> SceneHistory::undo() {
    endGesture();
    if (!canUndo()) return std::nullopt;
    settled_ = steps_[--done_].before;
    return settled_;
}

std::optional<Scene> SceneHistory::redo() {
    endGesture();
    if (!canRedo()) return std::nullopt;
    settled_ = steps_[done_++].after;
    return settled_;
}

std::string SceneHistory::undoName() const { return canUndo() ? steps_[done_ - 1].name : ""; }

std::string SceneHistory::redoName() const { return canRedo() ? steps_[done_].name : ""; }

std::string stepName(const Scene& before, const Scene& after) {
    Scene rest = before;
    // Copies after's values for the given members onto before, then checks whether that gives
    // after, which means nothing else differs. Zoom alone is tested before zoom together with the
    // view.
    const auto onlyDiffers = [&](auto... members) {
        rest = before;
        ((rest.*members = after.*members), ...);
        return rest == after;
    };
    if (onlyDiffers(&Scene::zoom)) return translate("Orbilux", "Zoom");
    if (onlyDiffers(&Scene::grid, &Scene::fineGrid)) return translate("Orbilux", "Gitter");
    if (onlyDiffers(&Scene::centreX, &Scene::centreY))
        return translate("Orbilux", "Mittelpunkt verschieben");
    // Presentation and smooth lines are no part of a step: only the panned centre differs.
    if (onlyDiffers(&Scene::view)) return translate("Orbilux", "Ansicht verschieben");
    // The wheel zooms about the mouse: the view's centre moves with the zoom.
    if (onlyDiffers(&Scene::zoom, &Scene::view)) return translate("Orbilux", "Zoom");
    if (onlyDiffers(&Scene::views)) return translate("Orbilux", "Ansicht");
    return translate("Orbilux", "Eingabe");
}

std::string documentTitle(std::optional<std::string_view> fileBaseName, bool modified) {
    if (fileBaseName)
        return std::string(*fileBaseName) + (modified ? "*" : "") + " \xe2\x80\x93 Orbilux";
    return modified ? translate("Orbilux", "Neue Szene* – Orbilux") : "Orbilux";
}

std::vector<std::string> withRecentFile(std::vector<std::string> files, const std::string& path) {
    // Any earlier entry for path is removed, so the path appears only once after the insert.
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > RecentFileCount) files.resize(RecentFileCount);
    return files;
}
