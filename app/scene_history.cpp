#include "app/scene_history.h"

#include <algorithm>
#include <utility>

#include "app/texts.h"

void SceneHistory::restart(const Scene& scene) {
    steps_.clear();
    done_ = 0;
    settled_ = saved_ = lessonOf(scene);
}

bool SceneHistory::settle(const Scene& scene) {
    Scene now = lessonOf(scene);
    if (now == settled_) return false;
    steps_.resize(done_);
    std::string name = stepName(settled_, now);
    steps_.push_back({std::exchange(settled_, now), std::move(now), std::move(name)});
    ++done_;
    return true;
}

void SceneHistory::showing(const Scene& scene) { settled_ = lessonOf(scene); }

std::optional<Scene> SceneHistory::undo() {
    if (!canUndo()) return std::nullopt;
    settled_ = steps_[--done_].before;
    return settled_;
}

std::optional<Scene> SceneHistory::redo() {
    if (!canRedo()) return std::nullopt;
    settled_ = steps_[done_++].after;
    return settled_;
}

std::string SceneHistory::undoName() const { return canUndo() ? steps_[done_ - 1].name : ""; }

std::string SceneHistory::redoName() const { return canRedo() ? steps_[done_].name : ""; }

std::string stepName(const Scene& before, const Scene& after) {
    Scene rest = before;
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
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > RecentFileCount) files.resize(RecentFileCount);
    return files;
}
