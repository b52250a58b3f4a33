// The teaching views' panel and menu entries, and keeping them in step with TForm1::Views.
#include "desktop/window/teaching_panel.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>

#include "app/teaching_sliders.h"
#include "desktop/window/number_field.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"
#include "desktop/window/upper_case_validator.h"
#include "ugraph/decimal_comma.h"

namespace {

QCheckBox* checkBox(QWidget* parent, const QString& caption, int left, int top, int width) {
    auto* box = new QCheckBox(caption, parent);
    box->setGeometry(left, top, width, 20);
    return box;
}

QSlider* slider(QWidget* parent, int steps, QRect place) {
    auto* result = new QSlider(Qt::Horizontal, parent);
    result->setRange(0, steps);
    result->setGeometry(place);
    return result;
}

QString transitionText(double s) {
    return QStringLiteral("s = ") + QString::fromLatin1(formatDecimalComma(s, 2));
}


}  // namespace

TeachingPanel::TeachingPanel(QWidget* parent) : QFrame(parent) {
    setFixedHeight(PanelHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(colours);

    PointPairBox = checkBox(this, tr("Punktepaar"), 8, 4, 104);
    FreePointBox = checkBox(this, tr("A frei"), 116, 4, 72);
    ParameterLabel = new QLabel(this);
    ParameterLabel->setGeometry(196, 4, 28, 20);
    ParameterEdit = new QLineEdit(this);
    ParameterEdit->setGeometry(226, 3, 80, 22);
    ParameterEdit->setValidator(new UpperCaseValidator(ParameterEdit));
    ParameterSlider = slider(this, PointSteps, {316, 4, 300, 20});

    GridImageBox = checkBox(this, tr("Gitterbild"), 8, 29, 104);
    SlowMotionBox = checkBox(this, tr("Zeitlupe"), 116, 29, 80);
    TransitionSlider = slider(this, TransitionSteps, {316, 29, 300, 20});
    TransitionLabel = new QLabel(transitionText(0), this);
    TransitionLabel->setGeometry(226, 29, 80, 20);
    // The captions "K =" and "s = 0,50" say little on their own; the names say what is set.
    ParameterLabel->setBuddy(ParameterEdit);
    TransitionSlider->setAccessibleName(tr("Übergang s"));
    nameParameter(false);
}

void TeachingPanel::nameParameter(bool polar) {
    ParameterLabel->setText(polar ? tr("W =") : tr("K ="));
    ParameterEdit->setAccessibleName(polar ? tr("Punkt A: W") : tr("Punkt A: K"));
    ParameterSlider->setAccessibleName(polar ? tr("Schieberegler W") : tr("Schieberegler K"));
}

void TForm1::buildTeachingPanel(QBoxLayout* drawingLayout) {
    Teaching = new TeachingPanel(DrawingPanel);
    Teaching->hide();
    // Only the picture gives up the panel's height.
    drawingLayout->setSpacing(0);
    drawingLayout->addWidget(Teaching);
    const auto change = [this](auto edit) {
        return [this, edit](auto value) {
            TeachingViews views = Views;
            edit(views, value);
            setTeachingViews(views);
        };
    };
    connect(Teaching->PointPairBox, &QCheckBox::clicked, this,
            change([](TeachingViews& v, bool on) { v.pointPair = on; }));
    connect(Teaching->FreePointBox, &QCheckBox::clicked, this,
            change([](TeachingViews& v, bool on) { v.freePoint = on; }));
    connect(Teaching->GridImageBox, &QCheckBox::clicked, this,
            change([](TeachingViews& v, bool on) { v.gridImage = on; }));
    connect(Teaching->SlowMotionBox, &QCheckBox::clicked, this,
            change([](TeachingViews& v, bool on) { v.slowMotion = on; }));
    connect(Teaching->TransitionSlider, &QSlider::valueChanged, this,
            change([](TeachingViews& v, int step) {
                v.transition = transitionAtStep(step);
            }));
    // Typing changes k as typing changes the other fields: the picture follows with the next
    // drawing ("Darstellung" or Return).
    connect(Teaching->ParameterEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { Views.parameter = text.toStdString(); });
    connect(Teaching->ParameterSlider, &QSlider::valueChanged, this, [this](int step) {
        Scene scene = gatherScene(*this);
        placePointAtStep(scene, step);
        setTeachingViews(scene.views);
    });
}

void TForm1::buildTeachingMenu() {
    MenuAnsicht->addSeparator();
    const auto entry = [this](const QString& caption, bool TeachingViews::*view) {
        QAction* action = MenuAnsicht->addAction(caption);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, view](bool on) {
            TeachingViews views = Views;
            views.*view = on;
            setTeachingViews(views);
        });
        return action;
    };
    ActionPointPair = entry(tr("Punktepaar"), &TeachingViews::pointPair);
    ActionFreePoint = entry(tr("A frei"), &TeachingViews::freePoint);
    ActionGridImage = entry(tr("Gitterbild"), &TeachingViews::gridImage);
    ActionSlowMotion = entry(tr("Zeitlupe"), &TeachingViews::slowMotion);
}

void TForm1::setTeachingViews(const TeachingViews& views) {
    Views = views;
    showTeachingViews();
    PB5P();
}

void TForm1::showTeachingViews() {
    if (Teaching == nullptr) return;
    const bool shown = Views.anyOn();
    TeachingPanelInputs inputs{Views, PolarMode};
    // Reading the fields evaluates formulas; only a visible slider needs the range.
    if (shown) {
        inputs.start = readNumberField(*EditA);
        inputs.end = readNumberField(*EditE);
    }
    if (inputs != shownTeaching_) {
        syncTeachingPanel(inputs);
        shownTeaching_ = std::move(inputs);
    }
    if (Teaching->isHidden() != shown) return;
    Teaching->setVisible(shown);
    // The picture gives up or takes back the panel's rows now, not at the next layout pass, so
    // that the redraw which follows (an undo, an opened scene) has the size it will show.
    DrawingPanel->layout()->activate();
}

void TForm1::syncTeachingPanel(const TeachingPanelInputs& inputs) {
    const TeachingViews& views = inputs.views;
    const QSignalBlocker blockPair(Teaching->PointPairBox), blockFree(Teaching->FreePointBox),
        blockGrid(Teaching->GridImageBox), blockSlow(Teaching->SlowMotionBox),
        blockPoint(Teaching->ParameterSlider), blockTransition(Teaching->TransitionSlider);
    for (auto [action, on] :
         {std::pair{ActionPointPair, views.pointPair}, std::pair{ActionFreePoint, views.freePoint},
          std::pair{ActionGridImage, views.gridImage},
          std::pair{ActionSlowMotion, views.slowMotion}})
        action->setChecked(on);
    Teaching->PointPairBox->setChecked(views.pointPair);
    Teaching->FreePointBox->setChecked(views.freePoint);
    Teaching->GridImageBox->setChecked(views.gridImage);
    Teaching->SlowMotionBox->setChecked(views.slowMotion);
    Teaching->nameParameter(inputs.polar);
    if (const QString parameter = QString::fromStdString(views.parameter);
        Teaching->ParameterEdit->text() != parameter)
        Teaching->ParameterEdit->setText(parameter);
    if (views.anyOn()) {
        Teaching->ParameterSlider->setValue(
            pointStep(readNumberText(views.parameter), inputs.start, inputs.end));
    }
    Teaching->TransitionSlider->setValue(transitionStep(views.transition));
    Teaching->TransitionLabel->setText(transitionText(views.transition));
}
