#pragma once
// The panel in the side column, between the input fields and the library, that shows the
// teaching views: hidden while every view is off, so the start window is as it always was. It holds no state of its own; TForm1::Views does.

#include <QFrame>

#include "app/teaching_views.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;

class TeachingPanel : public QFrame {
    Q_OBJECT
public:
    explicit TeachingPanel(QWidget* parent);

    QCheckBox* PointPairBox = nullptr;    // "Punktepaar"
    QCheckBox* FreePointBox = nullptr;    // "A frei"
    QCheckBox* AnglesBox = nullptr;       // "Winkeltreue"
    QLabel* ParameterLabel = nullptr;     // "K =" or, in polar form, "W ="
    QLineEdit* ParameterEdit = nullptr;   // k
    QSlider* ParameterSlider = nullptr;   // k over the range
    QCheckBox* GridImageBox = nullptr;    // "Gitterbild"
    QCheckBox* SlowMotionBox = nullptr;   // "Zeitlupe"
    QSlider* TransitionSlider = nullptr;  // s
    QLabel* TransitionLabel = nullptr;    // "s = 0,50"

    // The parameter's caption and the names of its field and slider: K, or W in polar form.
    void nameParameter(bool polar);
};
