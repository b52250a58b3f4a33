// "Ansicht" → "Ebene": the picture behind the curves (none, the checkerboard, the polar grid or
// a picture file), whether it shows the plane or the plane's image, and "Feine Bildkurve".
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "app/plane_pictures.h"
#include "desktop/files/plane_picture_file.h"
#include "desktop/window/tform1.h"

void TForm1::buildPlaneMenu() {
    QMenu* menu = MenuAnsicht->addMenu(tr("Ebene"));
    // The group makes the four picture entries exclusive, and the menu owns it.
    auto* pictures = new QActionGroup(menu);
    // The helper captures by reference and is used only while the menu is built; the connected
    // lambda captures this and which by value, so it still works later.
    const auto picture = [&](const QString& caption, PlanePicture which) {
        QAction* action = menu->addAction(caption);
        action->setCheckable(true);
        pictures->addAction(action);
        connect(action, &QAction::triggered, this, [this, which] {
            // Only the picture kind changes; setPlane stores the view, sets the marks again and
            // redraws.
            PlaneView plane = Plane;
            plane.picture = which;
            setPlane(plane, FineImage);
        });
        return action;
    };
    ActionPlaneNone = picture(tr("Keine"), PlanePicture::None);
    ActionCheckerboard = picture(tr("Schachbrett"), PlanePicture::Checkerboard);
    ActionPolarGrid = picture(tr("Polarraster"), PlanePicture::PolarGrid);
    // The file entry does not set the kind itself: only a successful loadPlanePictureFrom switches
    // the plane to the file picture.
    ActionPlaneFile = menu->addAction(tr("Bild aus Datei …"), this, &TForm1::loadPlanePicture);
    ActionPlaneFile->setCheckable(true);
    pictures->addAction(ActionPlaneFile);
    ActionPlacePicture = menu->addAction(tr("Lage des Bildes …"), this, [this] {
        const std::optional<QString> text = Dialogs.askText(
            tr("Lage des Bildes"), tr("Mitte x, Mitte y und Breite in Einheiten:"),
            QString::fromStdString(placementText(Plane)));
        if (!text) return;
        PlaneView plane = Plane;
        // On bad text the copy is dropped and Plane stays unchanged.
        if (!placePlanePicture(plane, text->toStdString())) {
            Dialogs.warn(tr("Lage des Bildes"),
                         tr("Erwartet drei Zahlen: Mitte x, Mitte y und eine Breite größer "
                            "als 0, etwa „0 0 8“."));
            return;
        }
        setPlane(plane, FineImage);
    });
    menu->addSeparator();
    ActionPlaneImage = menu->addAction(tr("Bild der Ebene"));
    ActionPlaneImage->setCheckable(true);
    connect(ActionPlaneImage, &QAction::triggered, this, [this](bool on) {
        PlaneView plane = Plane;
        plane.setImage(on);
        setPlane(plane, FineImage);
    });
    ActionFineImage = MenuAnsicht->addAction(tr("Feine Bildkurve"));
    ActionFineImage->setCheckable(true);
    // Only FineImage changes; the plane stays as it is.
    connect(ActionFineImage, &QAction::triggered, this,
            [this](bool on) { setPlane(Plane, on); });
    // The marks match the state that is current when the menu is built.
    showPlaneMenu();
}

void TForm1::setPlane(const PlaneView& plane, bool fineImage) {
    Plane = plane;
    FineImage = fineImage;
    // The marks are set before the redraw, so the menu agrees with the picture.
    showPlaneMenu();
    PB5P();
}

void TForm1::loadPlanePicture() {
    const QString path = Dialogs.openFileName(
        tr("Bild für die Ebene öffnen"), tr("Bilder (*.png *.jpg *.jpeg *.bmp *.gif)"));
    if (!path.isEmpty()) loadPlanePictureFrom(path);
    // Runs even after a cancel or a failure: Qt has already checked the file entry on the click,
    // and this puts the mark back on the picture really shown.
    showPlaneMenu();
}

void TForm1::loadPlanePictureFrom(const QString& path) {
    const LoadedPicture picture = readPlanePicture(path);
    if (!picture.source) {
        Dialogs.warn(tr("Bild für die Ebene"), QString::fromStdString(picture.problem));
        return;
    }
    PlaneView plane = Plane;
    usePlanePicture(plane, picture);
    setPlane(plane, FineImage);
}

void TForm1::showPlaneMenu() {
    // setPlane can run before buildPlaneMenu, when the actions do not exist yet.
    if (ActionPlaneNone == nullptr) return;
    const std::pair<QAction*, PlanePicture> entries[] = {
        {ActionPlaneNone, PlanePicture::None},
        {ActionCheckerboard, PlanePicture::Checkerboard},
        {ActionPolarGrid, PlanePicture::PolarGrid},
        {ActionPlaneFile, PlanePicture::File}};
    for (auto [action, which] : entries) {
        // Exactly the entry that matches Plane.picture ends up checked.
        if (action->isChecked() != (Plane.picture == which)) action->setChecked(Plane.picture == which);
    }
    // Placement applies only to a picture from a file.
    ActionPlacePicture->setEnabled(Plane.picture == PlanePicture::File);
    if (ActionPlaneImage->isChecked() != Plane.image) ActionPlaneImage->setChecked(Plane.image);
    if (ActionFineImage->isChecked() != FineImage) ActionFineImage->setChecked(FineImage);
}
