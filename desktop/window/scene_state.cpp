#include "desktop/window/scene_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "desktop/window/increment_spin_edit.h"
#include "desktop/window/tform1.h"
#include "ugraph/grid_switches.h"

SceneState gatherScene(const TForm1& form) {
    SceneState scene;
    scene.polar = form.PolarMode;
    scene.xFormula = form.Edit1->text();
    scene.yFormula = form.Edit2->text();
    scene.p = form.EditP->text();
    scene.from = form.EditA->text();
    scene.to = form.EditE->text();
    scene.centreX = form.E24->text();
    scene.centreY = form.E23->text();
    scene.radius = form.E22->text();
    scene.animation = form.ComboBox1->currentIndex();
    scene.increment = form.Rx12->value();
    scene.zoom = form.ZoomFactor;
    scene.viewCentreX = form.View.centreX;
    scene.viewCentreY = form.View.centreY;
    scene.grid = GridOn;
    scene.fineGrid = MillimetreGridOn;
    scene.views = form.Views;
    return scene;
}

void applyScene(TForm1& form, const SceneState& scene) {
    // The form switch empties the formula fields, so it goes first.
    if (scene.polar != form.PolarMode || form.RadioButton2->isChecked() != scene.polar) {
        (scene.polar ? form.RadioButton2 : form.RadioButton1)->setChecked(true);
        form.G3C();
    }
    form.Edit1->setText(scene.xFormula);
    form.Edit2->setText(scene.yFormula);
    form.EditP->setText(scene.p);
    form.EditA->setText(scene.from);
    form.EditE->setText(scene.to);
    form.E24->setText(scene.centreX);
    form.E23->setText(scene.centreY);
    form.E22->setText(scene.radius);
    form.ComboBox1->setCurrentIndex(scene.animation);
    form.Rx12->setValue(scene.increment);
    form.ZoomFactor = scene.zoom;
    form.View.centreX = scene.viewCentreX;
    form.View.centreY = scene.viewCentreY;
    GridOn = scene.grid;
    MillimetreGridOn = scene.fineGrid;
    form.Views = scene.views;
    form.showTeachingViews();
}
