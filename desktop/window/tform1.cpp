// Creating and destroying the main window, the form switch, and binding the handlers.
#include "desktop/window/tform1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "app/animation_control.h"
#include "desktop/window/combo_box_accessibility.h"
#include "desktop/window/increment_spin_edit.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/scene_document.h"
#include "ugraph/plot_job.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    nameComboBoxesByTheirAccessibleName();
    buildLayout();
    connectHandlers();
    centreOnScreen();
    FormCreate();
    startSceneDocument();
}

void TForm1::centreOnScreen() {
    // Centred by the outer size the window has with the usual frame.
    const QSize outer(1017, 744 + menuBarHeight());
    const QRect screenArea = screen()->availableGeometry();
    move(screenArea.x() + (screenArea.width() - outer.width()) / 2,
         screenArea.y() + (screenArea.height() - outer.height()) / 2);
}

TForm1::~TForm1() {
    // Deleting the controls moves the focus; what listens to that must not see a half-destroyed
    // window.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    FormDestroy();
}

void TForm1::useGraph(TFGraph* graph) { graph_ = graph; }

void TForm1::FormCreate() {
    PlotJob.clear();
    Timer1->setInterval(AnimationTickMilliseconds);
    ZoomFactor = 1;
    ComboBox1->setCurrentIndex(0);
    fillCurveList();
}

void TForm1::FormDestroy() {
    Timer1->stop();
    PlotJob.clear();
}

void TForm1::G3C() {
    Edit1->clear();
    Edit2->clear();
    PolarMode = !RadioButton1->isChecked();
    Label3->setVisible(!PolarMode);
    Edit2->setVisible(!PolarMode);
    Label2->setText(PolarMode ? QStringLiteral("F(W) =") : QStringLiteral("X = f(K) ="));
    Label2->adjustSize();
}

void TForm1::connectHandlers() {
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm1::G3C);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm1::G3C);
    connect(B1, &QPushButton::clicked, this, &TForm1::PB5P);
    connect(B2, &QPushButton::clicked, this, &TForm1::D10C);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(S1, &QToolButton::clicked, this, &TForm1::S1Click);
    connect(S2, &QToolButton::clicked, this, &TForm1::S36C);
    connect(S3, &QToolButton::clicked, this, &TForm1::S3Click);
    connect(S4, &QToolButton::clicked, this, &TForm1::S4Click);
    connect(S5, &QToolButton::clicked, this, &TForm1::S5Click);
    connect(S6, &QToolButton::clicked, this, &TForm1::saveWithDialog);
    connect(Listbox1, &QListWidget::itemClicked, this, &TForm1::LB5C);

    connect(paintbox1, &PaintBox::paintRequested, this, &TForm1::PB5P);
    connect(paintbox1, &PaintBox::mouseDown, this, &TForm1::PB5D);
    connect(paintbox1, &PaintBox::mouseMoved, this, &TForm1::PB5M);
    connect(paintbox1, &PaintBox::mouseUp, this, &TForm1::PB5U);
    connect(paintbox1, &PaintBox::rightButtonDown, this, &TForm1::startPan);
    connect(paintbox1, &PaintBox::mouseMoved, this, [this](int x, int y) {
        if (!panning_) return;
        const QPoint from = std::exchange(panFrom_, QPoint(x, y));
        panBy(x - from.x(), y - from.y());
    });
    connect(paintbox1, &PaintBox::mouseUp, this, [this] {
        if (!std::exchange(panning_, false)) return;
        Document->settle();  // the whole pan is one step
    });
    connect(paintbox1, &PaintBox::wheelTurned, this,
            [this](int notches, int x, int y, double milliseconds) {
                zoomAt(notches, QPoint(x, y), milliseconds);
            });
    connect(paintbox1, &PaintBox::keyPressed, this, &TForm1::pictureKey);

    // "Darstellung" is the default button: Return anywhere in the window draws, except on a
    // button that has the focus, which it presses, in the curve list, where it loads the
    // highlighted curve, and in its search field, where it loads the first match.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* draw = new QShortcut(key, this);
        connect(draw, &QShortcut::activated, this, [this] {
            QWidget* focus = QApplication::focusWidget();
            if (focus == Listbox1) {
                libraryReturnKey(ListKeyPlace::List);
            } else if (focus == LibrarySearch) {
                libraryReturnKey(ListKeyPlace::SearchField);
            } else if (auto* button = qobject_cast<QAbstractButton*>(focus)) {
                button->click();
            } else {
                B1->click();
            }
        });
    }
}
