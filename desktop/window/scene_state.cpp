#include "desktop/window/scene_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "desktop/window/increment_spin_edit.h"
#include "desktop/window/tform1.h"
#include "ugraph/grid_switches.h"

namespace {

void setField(QLineEdit* field, const std::string& text) {
    const QString wanted = QString::fromStdString(text);
    if (field->text() != wanted) field->setText(wanted);
}

}  // namespace

Scene gatherScene(const TForm1& form) {
    Scene scene;
    scene.polar = form.PolarMode;
    scene.xFormula = form.Edit1->text().toStdString();
    scene.yFormula = form.Edit2->text().toStdString();
    scene.p = form.EditP->text().toStdString();
    scene.from = form.EditA->text().toStdString();
    scene.to = form.EditE->text().toStdString();
    scene.centreX = form.E24->text().toStdString();
    scene.centreY = form.E23->text().toStdString();
    scene.radius = form.E22->text().toStdString();
    // The combo box's index is taken as the AnimationChoice value, so the items' order must match
    // the enum's.
    scene.animation = static_cast<AnimationChoice>(form.ComboBox1->currentIndex());
    scene.increment = form.Rx12->value();
    scene.zoom = form.ZoomFactor;
    scene.view = form.View;
    // The grid switches are globals, not members of the form; applyScene writes them back the same
    // way.
    scene.grid = GridOn;
    scene.fineGrid = MillimetreGridOn;
    scene.views = form.Views;
    scene.plane = form.Plane;
    scene.fineImage = form.FineImage;
    return scene;
}

// Copies a Scene into TForm1's fields, switches and globals, setting each control only where its
// value differs; gatherScene reads the same members back, so the two must list the same ones.
void applyScene(TForm1& form, const Scene& scene, ScreenSwitches switches) {
    // The form switch empties the formula fields, so it goes first.
    if (scene.polar != form.PolarMode || form.RadioButton2->isChecked() != scene.polar) {
        (scene.polar ? form.RadioButton2 : form.RadioButton1)->setChecked(true);
        form.G3C();
    }
    setField(form.Edit1, scene.xFormula);
    setField(form.Edit2, scene.yFormula);
    setField(form.EditP, scene.p);
    setField(form.EditA, scene.from);
    setField(form.EditE, scene.to);
    setField(form.E24, scene.centreX);
    setField(form.E23, scene.centreY);
    setField(form.E22, scene.radius);
    // The index is compared first, so an unchanged choice sends no currentIndexChanged.
    if (form.ComboBox1->currentIndex() != scene.animation)
        form.ComboBox1->setCurrentIndex(scene.animation);
    if (form.Rx12->value() != scene.increment) form.Rx12->setValue(scene.increment);
    form.ZoomFactor = scene.zoom;
    // The window's own presentation and smooth-line switches are saved before the whole view is
    // overwritten, then put back unless Apply was asked for.
    const ViewSettings kept = form.View;
    form.View = scene.view;
    if (switches == ScreenSwitches::Keep) {
        form.View.presentation = kept.presentation;
        form.View.antialias = kept.antialias;
    }
    GridOn = scene.grid;
    MillimetreGridOn = scene.fineGrid;
    form.Views = scene.views;
    form.Plane = scene.plane;
    form.FineImage = scene.fineImage;
}
