#pragma once
// The history of a scene as a document keeps it: the steps that undo and redo walk, what each
// step is called in the menu, and whether the scene differs from what its file holds.
//
// A step is the difference between two settled states. The front end says when its scene has
// settled (after a finished drawing, when the animation stops, when a pan ends) and hands over
// the scene; a scene that differs from the state after the last step ends a step. So a drawn
// change of the fields, a library choice, a zoom or grid click are one step each, a drag is one
// step at its release and an animation one step from start to stop. A gesture (a pinch, a
// burst of wheel notches) changes the scene at every move and is still one step: its changes
// join the step its first one made. Other steps never merge, and there is no limit to their
// number; a new step drops the steps that were undone. Only what a lesson holds counts
// (lessonOf): presentation and smooth lines are no part of a step, nor of "changed since
// saved".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scene.h"

class SceneHistory {
public:
    // A history of no steps whose scene, settled and saved, is that one (a new scene, an opened
    // file).
    void restart(const Scene& scene);

    // Records the step from the state after the last step to the scene; false, and nothing
    // recorded, when the scene is that state. A step recorded ends a gesture under way.
    bool settle(const Scene& scene);

    // A change made by a gesture under way (a pinch): the first opens a step, the next ones
    // join it; a gesture that comes back to where it began leaves no step. False when nothing
    // changed. The gesture lasts until endGesture, a step settled, an undo, a redo or a scene
    // shown.
    bool settleGesture(const Scene& scene);
    void endGesture();
    // A wheel notch at `milliseconds` (any steady clock): notches have no end of their own, so
    // a burst of them is one gesture as long as each comes within WheelBurstMilliseconds of the
    // one before.
    bool settleWheel(const Scene& scene, double milliseconds);

    // The state after the last step becomes the scene without a step: what the front end shows
    // for an undo, a redo or an opened file, as it made it (a field may round what it is given).
    void showing(const Scene& scene);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The scene to show for an undo or redo, which is then the settled state; none when there is
    // nothing to undo or redo.
    std::optional<Scene> undo();
    std::optional<Scene> redo();
    // What the step undo or redo would take back or do again, in the language of this run
    // ("Zoom", "Gitter", …); empty when there is none.
    std::string undoName() const;
    std::string redoName() const;
    // Steps recorded, those undone included.
    std::size_t stepCount() const { return steps_.size(); }

    const Scene& settled() const { return settled_; }

    // The scene is now what the file holds; whether a scene differs from that.
    void saved(const Scene& scene) { saved_ = lessonOf(scene); }
    bool isModified(const Scene& scene) const { return lessonOf(scene) != saved_; }

private:
    struct Step {
        Scene before;
        Scene after;
        std::string name;
    };
    std::vector<Step> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are done, the rest undone
    bool gesture_ = false;  // the last step is a gesture's and takes its next changes
    std::optional<double> lastNotch_;  // the time of the wheel burst's last notch
    Scene settled_;         // the state after the last step
    Scene saved_;           // the state the file holds
};

// Wheel notches closer together than this are one burst: a few quick turns of the wheel are one
// zoom to undo, and a pause as long as a look at the picture begins the next.
inline constexpr double WheelBurstMilliseconds = 500;

// What the step from before to after changed, for "Rückgängig: …" in the menu: the zoom, the
// grids, the circle's centre, the view's place, the teaching views; "Eingabe" for anything else
// or more than one of these (a wheel zoom moves the view with the zoom: that is "Zoom").
std::string stepName(const Scene& before, const Scene& after);

// The window's title: the file's name (without its folder and ending) or, for a scene with no
// file (none), "Orbilux" until it is changed and "Neue Szene*" after; a star marks unsaved
// changes.
std::string documentTitle(std::optional<std::string_view> fileBaseName, bool modified);

// The list of last files after opening or saving path: it stands first, once, and at most
// RecentFileCount are kept.
inline constexpr std::size_t RecentFileCount = 5;
std::vector<std::string> withRecentFile(std::vector<std::string> files, const std::string& path);
