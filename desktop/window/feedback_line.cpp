// The formula feedback on screen: a line over the picture's bottom edge (above the point pair's
// readout while that is shown; in presentation beside the y axis's labels), shown only while a field has something to say, and a tint on
// every field that is not read as written. What the line and each field say is
// app/feedback_line.h. The picture keeps its size, so the start picture
// stays 784 x 682.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "fktint/interpreter_state.h"
#include "app/feedback_line.h"
#include "desktop/window/announcement.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"
#include "ugraph/koordinatensystem.h"
#include "ugraph/point_pair.h"
#include "ugraph/tangent_angles.h"

namespace {

const QColor RejectedTint(255, 215, 215);
const char* const TintProperty = "orbiluxTinted";

void tint(QLineEdit* field, bool rejected, const QString& message) {
    if (field->property(TintProperty).toBool() == rejected && field->toolTip() == message) return;
    field->setProperty(TintProperty, rejected);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base,
                     rejected ? RejectedTint : QApplication::palette(field).color(QPalette::Base));
    field->setPalette(palette);
    field->setToolTip(message);
}

// The line with its last row on the picture's row `bottom`, across the picture's columns.
void placeLine(QLabel* line, const QWidget* picture, int bottom, ColumnSpan columns) {
    // One line of text: its height needs no layout of the text (QLabel's size hint shapes the
    // whole message, ten times the cost of the rest of the check).
    const QMargins margins = line->contentsMargins();
    const int height = line->fontMetrics().height() + margins.top() + margins.bottom();
    line->setGeometry(picture->x() + columns.left, picture->y() + bottom + 1 - height,
                      columns.right - columns.left, height);
}

}  // namespace

QList<QLineEdit*> TForm1::formulaAndNumberFields() const {
    return {Edit1, Edit2, EditP, EditA, EditE, E24, E23, E22};
}

void TForm1::buildFeedbackLine() {
    FeedbackLine = new QLabel(DrawingPanel);
    FeedbackLine->setObjectName(QStringLiteral("FeedbackLine"));
    FeedbackLine->setAccessibleName(tr("Hinweis zu den Formeln"));
    FeedbackLine->setContentsMargins(8, 2, 8, 2);
    FeedbackLine->setAutoFillBackground(true);
    FeedbackLine->hide();
}

void TForm1::showFormulaFeedback() {
    FeedbackInputs inputs;
    inputs.polar = PolarMode;
    for (const QLineEdit* field : formulaAndNumberFields()) inputs.fields.append(field->text());
    static_assert(std::tuple_size_v<decltype(inputs.userFunctions)> ==
                  LastUserFunctionSlot - FirstUserFunctionSlot + 1);
    std::copy_n(FormulaSlots.begin() + FirstUserFunctionSlot, inputs.userFunctions.size(),
                inputs.userFunctions.begin());
    inputs.picture = paintbox1->geometry();
    // The point pair's readout (and the angles' line above it) fills the picture's bottom rows:
    // the line stands just above them, so that all stay readable.
    const int readoutTop = Views.angles ? tangentReadoutPosition().y : readoutPosition().y;
    inputs.bottom = Views.pointPair ? readoutTop - 1 : paintbox1->height() - 1;
    inputs.font = FeedbackLine->font();
    // The y labels move with every zoom and pan, which change none of the inputs.
    const ColumnSpan columns =
        feedbackLineColumns(paintbox1->width(), View.presentation, DrawnYLabelColumns);
    if (inputs == shownFeedback_) {
        if (!FeedbackLine->isHidden()) placeLine(FeedbackLine, paintbox1, inputs.bottom, columns);
        return;
    }
    shownFeedback_ = std::move(inputs);

    const std::vector<FieldFeedback> all = sceneFeedback(gatherScene(*this));
    const QList<QLineEdit*> fields = formulaAndNumberFields();
    for (qsizetype index = 0; index < fields.size(); ++index) {
        const FieldFeedback field = feedbackOfField(all, static_cast<SceneField>(index));
        tint(fields[index], field.level == FeedbackLevel::Rejected,
             QString::fromStdString(field.message));
    }
    const FeedbackLineText line = feedbackLine(all);
    const QString text = QString::fromStdString(line.text);
    if (line.tone == FeedbackTone::None) {
        FeedbackLine->hide();
        FeedbackLine->setToolTip(QString());
        FeedbackLine->setAccessibleDescription(QString());
        return;
    }
    const bool quiet = line.tone == FeedbackTone::Note;
    QPalette palette = FeedbackLine->palette();
    palette.setColor(QPalette::Window, quiet ? QColor(245, 245, 245) : QColor(255, 250, 205));
    palette.setColor(QPalette::WindowText, quiet ? QColor(90, 90, 90) : QColor(150, 0, 0));
    FeedbackLine->setPalette(palette);
    // A screen reader reads the message as the line's description; a new one about a rejected
    // field is spoken at once, a note when there is time (the description's own change event).
    const std::optional<std::string> shownBefore =
        FeedbackLine->isHidden() ? std::nullopt : std::optional(FeedbackLine->text().toStdString());
    FeedbackLine->setText(text);
    FeedbackLine->setToolTip(text);
    FeedbackLine->setAccessibleDescription(text);
    if (feedbackSpokenAtOnce(line, shownBefore)) announce(FeedbackLine, QAccessible::Alert);
    placeLine(FeedbackLine, paintbox1, shownFeedback_->bottom, columns);
    FeedbackLine->raise();
    FeedbackLine->show();
}
