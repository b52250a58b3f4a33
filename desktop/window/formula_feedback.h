#pragma once
// What the window tells about its formula and number fields: the interpreter's diagnosis of
// each field, as a German message naming the field, the place and the reason. Checking draws
// nothing and changes nothing the picture depends on (EvalStatus, the MCARLO sequence).

#include <QList>
#include <QString>

class QLineEdit;
class TForm1;

enum class FeedbackLevel {
    Note,      // read as meant, worth a word (a bracket closed by the end of the text)
    Rejected,  // the field is not read as written: tinted, and named in the message line
};

struct FieldFeedback {
    QLineEdit* field = nullptr;
    FeedbackLevel level = FeedbackLevel::Note;
    QString message;  // "Y = f(K): unbekannter Name „FOO“ an Stelle 1"
};

// Message for a curve formula typed in terms of K (polar: W), under the field's caption;
// empty when the formula is read as written.
FieldFeedback curveFormulaFeedback(const QString& caption, const QString& text, bool polar);
// Message for a number field, which reads as 0 unless its formula evaluates cleanly.
FieldFeedback numberFieldFeedback(const QString& caption, const QString& text);

// Every field the current form shows, in the order they stand; only those with a message.
QList<FieldFeedback> formFeedback(const TForm1& form);
