// The teaching views' panel and menu entries, and keeping them in step with TForm1::Views.
#include "desktop/window/teaching_panel.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>

#include "app/teaching_sliders.h"
#include "app/typed_fields.h"
#include "desktop/window/number_field.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"
#include "desktop/window/upper_case_validator.h"
#include "desktop/window/value_table_pane.h"
#include "ugraph/decimal_comma.h"

namespace {

// Positions run 0..steps in whole steps; pointStep, transitionStep and transitionAtStep convert
// between steps and values.
QSlider* slider(QWidget* parent, int steps) {
    auto* result = new QSlider(Qt::Horizontal, parent);
    result->setRange(0, steps);
    return result;
}

// Two decimals with a decimal comma, e.g. 0.5 gives "s = 0,50".
QString transitionText(double s) {
    return QStringLiteral("s = ") + QString::fromLatin1(formatDecimalComma(s, 2));
}

}  // namespace

// The panel only holds the controls; TForm1 connects them in buildTeachingPanel and sets their
// states in syncTeachingPanel.
TeachingPanel::TeachingPanel(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    // A fixed light grey, filled in because autoFillBackground is on, sets the panel off from the
    // side panel.
    colours.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(colours);

    // One column as wide as the side panel: each control gets the width its text asks for in
    // either language, and the rows keep their height at the window's smallest size. A check
    // box is only as wide as its caption, so that a click beside it does not switch it.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    PointPairBox = new QCheckBox(tr("Punktepaar"), this);
    FreePointBox = new QCheckBox(tr("A frei"), this);
    // Row 0 puts "Punktepaar" over columns 0 and 1 and "A frei" in column 2; the rows below use
    // the same three columns, and column 1 takes the spare width.
    grid->addWidget(PointPairBox, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(FreePointBox, 0, 2, Qt::AlignLeft);
    ParameterLabel = new QLabel(this);
    ParameterEdit = new QLineEdit(this);
    // The upper-casing validator is added only where upperCasesTyping asks for it in this field.
    if (upperCasesTyping(TypedField::PointParameter))
        ParameterEdit->setValidator(new UpperCaseValidator(ParameterEdit));
    grid->addWidget(ParameterLabel, 1, 0);
    grid->addWidget(ParameterEdit, 1, 1, 1, 2);
    // PointSteps positions for point A's parameter between the range's start and end.
    ParameterSlider = slider(this, PointSteps);
    grid->addWidget(ParameterSlider, 2, 0, 1, 3);
    AnglesBox = new QCheckBox(tr("Winkeltreue"), this);
    grid->addWidget(AnglesBox, 3, 0, 1, 3, Qt::AlignLeft);
    GridImageBox = new QCheckBox(tr("Gitterbild"), this);
    grid->addWidget(GridImageBox, 4, 0, 1, 3, Qt::AlignLeft);
    SlowMotionBox = new QCheckBox(tr("Zeitlupe"), this);
    // Starts at s = 0; syncTeachingPanel replaces the text with the views' transition.
    TransitionLabel = new QLabel(transitionText(0), this);
    grid->addWidget(SlowMotionBox, 5, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(TransitionLabel, 5, 2);
    TransitionSlider = slider(this, TransitionSteps);
    grid->addWidget(TransitionSlider, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    // The captions "K =" and "s = 0,50" say little on their own; the names say what is set.
    ParameterLabel->setBuddy(ParameterEdit);
    TransitionSlider->setAccessibleName(tr("Übergang s"));
    // Cartesian captions until a sync says the form is polar.
    nameParameter(false);
    // The height is taken once from the layout's size hint, so later caption changes such as K to
    // W do not alter it.
    setFixedHeight(grid->sizeHint().height());
}

// Caption and accessible names switch between W for the polar form and K; every sync calls this,
// as the form can change.
void TeachingPanel::nameParameter(bool polar) {
    ParameterLabel->setText(polar ? tr("W =") : tr("K ="));
    ParameterEdit->setAccessibleName(polar ? tr("Punkt A: W") : tr("Punkt A: K"));
    ParameterSlider->setAccessibleName(polar ? tr("Schieberegler W") : tr("Schieberegler K"));
}

void TForm1::buildTeachingPanel(QBoxLayout* sideLayout) {
    // Parented to P18 and hidden until some view is on; showTeachingViews shows it.
    Teaching = new TeachingPanel(P18);
    Teaching->hide();
    // Between the input fields and the library: the picture keeps its size, the library's list
    // gives up the panel's rows.
    sideLayout->addWidget(Teaching);
    // change(edit) makes a slot that copies Views, lets edit change the copy and hands it to
    // setTeachingViews, so every control's change takes the same path to the update and the
    // redraw.
    const auto change = [this](auto edit) {
        return [this, edit](auto value) {
            TeachingViews views = Views;
            edit(views, value);
            setTeachingViews(views);
        };
    };
    // clicked comes only from the user, not from setChecked, so a sync does not run these slots.
    connect(Teaching->PointPairBox, &QCheckBox::clicked, this,
            change([](TeachingViews& v, bool on) { v.setPointPair(on); }));
    connect(Teaching->FreePointBox, &QCheckBox::clicked, this,
            change([](TeachingViews& v, bool on) { v.freePoint = on; }));
    connect(Teaching->AnglesBox, &QCheckBox::clicked, this,
            change([](TeachingViews& v, bool on) { v.setAngles(on); }));
    connect(Teaching->GridImageBox, &QCheckBox::clicked, this,
            change([](TeachingViews& v, bool on) { v.gridImage = on; }));
    connect(Teaching->SlowMotionBox, &QCheckBox::clicked, this,
            change([](TeachingViews& v, bool on) { v.slowMotion = on; }));
    // valueChanged also comes from setValue; syncTeachingPanel blocks the slider's signals while
    // it sets it.
    connect(Teaching->TransitionSlider, &QSlider::valueChanged, this,
            change([](TeachingViews& v, int step) {
                v.transition = transitionAtStep(step);
            }));
    // Typing changes k as typing changes the other fields: the picture follows with the next
    // drawing ("Darstellung" or Return).
    connect(Teaching->ParameterEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { Views.parameter = text.toStdString(); });
    // Point A is placed on a freshly gathered Scene rather than on Views, and only that scene's
    // views are taken over.
    connect(Teaching->ParameterSlider, &QSlider::valueChanged, this, [this](int step) {
        Scene scene = gatherScene(*this);
        placePointAtStep(scene, step);
        setTeachingViews(scene.views);
    });
}

// These entries mirror the panel's five check boxes with the same edits; syncTeachingPanel sets
// their checks.
void TForm1::buildTeachingMenu() {
    MenuAnsicht->addSeparator();
    using Switch = void (*)(TeachingViews&, bool);
    // A captureless lambda converts to Switch, so each slot keeps its own edit.
    const auto entry = [this](const QString& caption, Switch edit) {
        QAction* action = MenuAnsicht->addAction(caption);
        action->setCheckable(true);
        // triggered passes the entry's new checked state as `on`.
        connect(action, &QAction::triggered, this, [this, edit](bool on) {
            TeachingViews views = Views;
            edit(views, on);
            setTeachingViews(views);
        });
        return action;
    };
    ActionPointPair =
        entry(tr("Punktepaar"), [](TeachingViews& v, bool on) { v.setPointPair(on); });
    ActionFreePoint = entry(tr("A frei"), [](TeachingViews& v, bool on) { v.freePoint = on; });
    ActionAngles = entry(tr("Winkeltreue"), [](TeachingViews& v, bool on) { v.setAngles(on); });
    ActionGridImage = entry(tr("Gitterbild"), [](TeachingViews& v, bool on) { v.gridImage = on; });
    ActionSlowMotion = entry(tr("Zeitlupe"), [](TeachingViews& v, bool on) { v.slowMotion = on; });
    MenuAnsicht->addSeparator();
    ActionValueTable = MenuAnsicht->addAction(tr("Wertetabelle …"), this, &TForm1::showValueTable);
    ActionValueTable->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
}

// Every change of the teaching views ends here: store them, bring panel and menu into step,
// redraw.
void TForm1::setTeachingViews(const TeachingViews& views) {
    Views = views;
    showTeachingViews();
    PB5P();
}

// Returns at once until buildTeachingPanel has made the panel.
void TForm1::showTeachingViews() {
    if (Teaching == nullptr) return;
    const bool shown = Views.anyOn();
    TeachingPanelInputs inputs{Views, PolarMode};
    // Reading the fields evaluates formulas; only a visible slider needs the range.
    if (shown) {
        // While hidden, start and end keep their defaults, so editing the range fields then does
        // not make the inputs differ.
        inputs.start = readNumberField(*EditA);
        inputs.end = readNumberField(*EditE);
    }
    // The panel is synced only when views, form or range differ from the last sync; an unchanged
    // state leaves a field being typed in alone.
    if (inputs != shownTeaching_) {
        syncTeachingPanel(inputs);
        shownTeaching_ = std::move(inputs);
    }
    // Visibility already matches: no layout work.
    if (Teaching->isHidden() != shown) return;
    Teaching->setVisible(shown);
    // The library gives up or takes back the panel's rows now, not at the next layout pass;
    // a window at its smallest grows by them.
    P18->layout()->activate();
    // Runs only when the panel has just been shown or hidden, after the side panel's layout has
    // been redone.
    setMinimumWindowSize();
}

void TForm1::syncTeachingPanel(const TeachingPanelInputs& inputs) {
    const TeachingViews& views = inputs.views;
    // Blocking keeps setChecked and setValue from running the change slots, which would call
    // setTeachingViews again; the menu entries need no blocker, as setChecked does not emit
    // triggered.
    const QSignalBlocker blockPair(Teaching->PointPairBox), blockFree(Teaching->FreePointBox),
        blockAngles(Teaching->AnglesBox), blockGrid(Teaching->GridImageBox),
        blockSlow(Teaching->SlowMotionBox), blockPoint(Teaching->ParameterSlider),
        blockTransition(Teaching->TransitionSlider);
    for (auto [action, on] :
         {std::pair{ActionPointPair, views.pointPair}, std::pair{ActionFreePoint, views.freePoint},
          std::pair{ActionAngles, views.angles}, std::pair{ActionGridImage, views.gridImage},
          std::pair{ActionSlowMotion, views.slowMotion}})
        action->setChecked(on);
    Teaching->PointPairBox->setChecked(views.pointPair);
    Teaching->FreePointBox->setChecked(views.freePoint);
    Teaching->AnglesBox->setChecked(views.angles);
    Teaching->GridImageBox->setChecked(views.gridImage);
    Teaching->SlowMotionBox->setChecked(views.slowMotion);
    Teaching->nameParameter(inputs.polar);
    // Label, field and slider for point A can be used only while a view needs a point on the
    // curve.
    for (QWidget* control : {static_cast<QWidget*>(Teaching->ParameterLabel),
                             static_cast<QWidget*>(Teaching->ParameterEdit),
                             static_cast<QWidget*>(Teaching->ParameterSlider)})
        control->setEnabled(views.pointOnCurve());
    // Set only when different, so the cursor in a field being typed in stays where it is.
    if (const QString parameter = QString::fromStdString(views.parameter);
        Teaching->ParameterEdit->text() != parameter)
        Teaching->ParameterEdit->setText(parameter);
    // Only a shown panel has read the range; a hidden one keeps the slider where it was.
    if (views.anyOn()) {
        Teaching->ParameterSlider->setValue(
            pointStep(readNumberText(views.parameter), inputs.start, inputs.end));
    }
    // The slider's signals are still blocked, so this sets the position without changing Views.
    Teaching->TransitionSlider->setValue(transitionStep(views.transition));
    Teaching->TransitionLabel->setText(transitionText(views.transition));
}

void TForm1::showValueTable() {
    // Made on first use and kept; each call hands it the current scene and brings it to the front.
    if (TablePane == nullptr) TablePane = new ValueTablePane(this, Dialogs);
    TablePane->showScene(gatherScene(*this));
    TablePane->show();
    TablePane->raise();
    TablePane->activateWindow();
}
