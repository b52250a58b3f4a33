// The window's controls, their captions, hints, initial texts, places and sizes.
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/animation_choice.h"
#include "app/typed_fields.h"
#include "desktop/window/glyphs.h"
#include "desktop/window/increment_spin_edit.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/tform1.h"
#include "desktop/window/upper_case_validator.h"

namespace {

// Used for the side, heading and tool bar panels and the increment field's palette; the list's
// style sheet repeats the same rgb(240, 240, 240).
const QColor LightGrey(240, 240, 240);
const QColor Navy(0, 0, 128);

// A borderless frame painted in one colour; without setAutoFillBackground the palette's Window
// colour would not be drawn behind the children.
QFrame* panel(QWidget* parent, const QColor& colour) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    return frame;
}

// Changes only WindowText, the role labels draw their text with, and leaves the other palette
// roles as inherited.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Sizes are set in pixels, not points, so captions keep the sizes the fixed geometry below was
// laid out for.
QFont verdana(int pixelSize, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// An unmanaged label at an absolute place; adjustSize gives it the size of its caption in the
// inherited font.
QLabel* label(QWidget* parent, const QString& caption, int left, int top) {
    auto* result = new QLabel(caption, parent);
    result->move(left, top);
    result->adjustSize();
    return result;
}

QLabel* navyBoldLabel(QWidget* parent, const QString& caption, int left, int top) {
    auto* result = label(parent, caption, left, top);
    // The bold font is set after label() has sized the label, so it has to be sized again for the
    // wider text.
    result->setFont(verdana(12, true));
    setTextColour(result, Navy);
    result->adjustSize();
    return result;
}

// Right-aligned labels end just before the fields at column 128.
QLabel* rightLabel(QWidget* parent, const QString& caption, int left, int top) {
    // Ends the label 4 pixels before the fields at column 128; for example, left 24 gives a width
    // of 100 and left 98 a width of 26, both ending at 124.
    constexpr int RightEdge = 124;
    auto* result = new QLabel(caption, parent);
    result->setAlignment(Qt::AlignRight | Qt::AlignTop);
    result->setGeometry(left, top, RightEdge - left, result->sizeHint().height());
    return result;
}

QLineEdit* edit(QWidget* parent, const QString& text, QRect place, TypedField typed) {
    auto* field = new QLineEdit(text, parent);
    field->setGeometry(place);
    // Only the field kinds that upperCasesTyping picks get the validator; it is parented to the
    // field, so it goes with it.
    if (upperCasesTyping(typed)) field->setValidator(new UpperCaseValidator(field));
    return field;
}

QToolButton* toolButton(QWidget* parent, const QString& glyphName, const QString& hint, int left,
                        int width) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(glyph(glyphName));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    // Every button sits at the top of the tool bar and is 23 pixels high; only left and width
    // vary, and the caller keeps them adjacent.
    button->setGeometry(left, 0, width, 23);
    return button;
}

}  // namespace

// The menus are built before setMenuBar takes MainMenu; the columns get stretch 1, so they take
// all the height below the 26-pixel heading.
void TForm1::buildLayout() {
    setWindowTitle(QStringLiteral("Orbilux"));
    setFont(verdana(12));
    setTextColour(this, Qt::black);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    buildMenus();
    rows->setMenuBar(MainMenu);
    buildHeading();
    rows->addWidget(Panel1);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    rows->addLayout(columns, 1);

    DrawingPanel = panel(this, Qt::white);
    auto* drawingLayout = new QVBoxLayout(DrawingPanel);
    drawingLayout->setContentsMargins(0, 0, 0, 0);
    paintbox1 = new PaintBox(DrawingPanel);
    drawingLayout->addWidget(paintbox1);
    buildFeedbackLine();
    // The drawing panel's stretch of 1 gives it all the width the fixed 217-pixel side panel
    // leaves.
    columns->addWidget(DrawingPanel, 1);

    P18 = panel(this, LightGrey);
    P18->setFixedWidth(217);
    auto* side = new QVBoxLayout(P18);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    buildInputPanel();
    side->addWidget(P26);
    // The teaching panel goes between the input panel and the library panel; the library panel's
    // stretch of 1 gives it the rest of the side column's height.
    buildTeachingPanel(side);
    buildLibraryPanel();
    side->addWidget(P19, 1);
    columns->addWidget(P18);
    showMenus();
    setAccessibleNames();
    // The client area that gives the paint box its 784 x 682 beside the 217-pixel side panel,
    // below the menu bar; with the usual window frame the outer size comes to 1017 x 744
    // and the menu bar's height.
    resize(1001, 708 + menuBarHeight());
    setMinimumWindowSize();
}

// Taken from sizeHint, so it is usable before the window is shown, as the resize and centring
// need.
int TForm1::menuBarHeight() const { return MainMenu->sizeHint().height(); }

void TForm1::buildHeading() {
    Panel1 = panel(this, LightGrey);
    Panel1->setFixedHeight(26);
    // The layout stretches the caption over the whole panel, and the tool bar is then placed over
    // its left end by hand.
    auto* captionLayout = new QHBoxLayout(Panel1);
    captionLayout->setContentsMargins(0, 0, 0, 0);
    Panel1Caption = new QLabel(tr("Orbilux am Kreis"), Panel1);
    Panel1Caption->setAlignment(Qt::AlignCenter);
    Panel1Caption->setFont(verdana(16, true, true));
    setTextColour(Panel1Caption, Navy);
    captionLayout->addWidget(Panel1Caption);

    TB3 = panel(Panel1, LightGrey);
    TB3->setGeometry(0, 1, 148, 24);  // 144 for five buttons, widened by the save button
    P3 = panel(TB3, LightGrey);
    // The buttons follow directly: 8 to 32, 32 to 56, 56 to 79, 79 to 102, 102 to 125 and 125 to
    // 148, which is the tool bar's width.
    P3->setGeometry(0, 0, 8, 23);
    S1 = toolButton(TB3, QStringLiteral("fine_grid"), tr("Millimeternetz ein- und ausschalten"), 8,
                    24);
    S2 = toolButton(TB3, QStringLiteral("coarse_grid"), tr("Gitternetz ein- und ausschalten"), 32,
                    24);
    // Checkable, so the grid buttons can show whether their grid is on.
    for (QToolButton* gridSwitch : {S1, S2}) gridSwitch->setCheckable(true);
    S3 = toolButton(TB3, QStringLiteral("zoom_in"), tr("Intervall verkleinern"), 56, 23);
    S4 = toolButton(TB3, QStringLiteral("zoom_reset"), QString(), 79, 23);
    S5 = toolButton(TB3, QStringLiteral("zoom_out"), tr("Intervall vergrößern"), 102, 23);
    S6 = toolButton(TB3, QStringLiteral("save_picture"), tr("Bild speichern"), 125, 23);
    // Keeps the tool bar in front of the caption label that lies under it.
    TB3->raise();
}

void TForm1::buildInputPanel() {
    P26 = panel(P18, LightGrey);
    // The last field, E22, ends at 348 + 22 = 370, so it fits inside the 377 pixels.
    P26->setFixedHeight(377);

    Label1 = navyBoldLabel(P26, tr("Kurve"), 12, 16);
    RadioButton1 = new QRadioButton(tr("Parameterform"), P26);
    RadioButton1->setGeometry(72, 16, 140, 17);
    // Parametric form at start, matching PolarMode's default of false and Label2's caption, which
    // G3C also uses for this form.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(tr("Polarkoordinaten"), P26);
    RadioButton2->setGeometry(72, 36, 140, 17);

    Label2 = label(P26, QStringLiteral("X = f(K) ="), 8, 68);
    Edit1 = edit(P26, QStringLiteral("SIN(K+P)"), {72, 64, 136, 22}, TypedField::XFormula);
    Label3 = label(P26, QStringLiteral("Y = f(K) ="), 8, 92);
    Edit2 = edit(P26, QStringLiteral("2*COS(K)"), {72, 88, 136, 22}, TypedField::YFormula);
    Label4 = label(P26, tr("Parameter P"), 40, 116);
    EditP = edit(P26, QStringLiteral("1"), {128, 112, 80, 22}, TypedField::P);
    Label5 = label(P26, tr("von"), 32, 140);
    EditA = edit(P26, QStringLiteral("-PI"), {64, 136, 49, 22}, TypedField::From);
    Label6 = label(P26, tr("bis"), 120, 140);
    EditE = edit(P26, QStringLiteral("PI"), {152, 136, 56, 22}, TypedField::To);

    B1 = new QPushButton(tr("Darstellung"), P26);
    B1->setGeometry(16, 168, 185, 25);
    B1->setDefault(true);
    // Return is also taken by the window's shortcuts, which click B1 unless the focus is on a
    // button, the curve list or its search field.
    B1->setAutoDefault(true);
    B2 = new QPushButton(tr("Animation"), P26);
    B2->setGeometry(16, 208, 89, 25);

    Label7 = new QLabel(QString(QChar(0x0394)), P26);  // capital delta: the increment
    Label7->setFont(verdana(15));
    Label7->move(119, 211);
    Label7->adjustSize();
    Label8 = label(P26, QStringLiteral(" ="), 128, 214);
    Rx12 = new IncrementSpinEdit(P26);
    Rx12->setGeometry(144, 214, 57, 19);
    // Base and Button are light grey as well, so the spin field blends with the panel instead of
    // showing white.
    Rx12->setAutoFillBackground(true);
    QPalette spinPalette = Rx12->palette();
    spinPalette.setColor(QPalette::Base, LightGrey);
    spinPalette.setColor(QPalette::Button, LightGrey);
    Rx12->setPalette(spinPalette);

    Label13 = label(P26, tr("Animation"), 16, 248);
    ComboBox1 = new QComboBox(P26);
    // The items keep animationChoiceCaptions' order, and FormCreate selects index 0.
    for (const std::string& caption : animationChoiceCaptions())
        ComboBox1->addItem(QString::fromStdString(caption));
    ComboBox1->setGeometry(96, 244, 113, 22);

    Label9 = navyBoldLabel(P26, tr("Kreisparameter"), 16, 280);
    // The lefts give widths of 100, 26 and 50, and each label ends at 124.
    Label10 = rightLabel(P26, tr("Mittelpunkt x ="), 24, 304);
    E24 = edit(P26, QStringLiteral("0"), {128, 300, 80, 22}, TypedField::CentreX);
    Label11 = rightLabel(P26, QStringLiteral("y ="), 98, 328);
    E23 = edit(P26, QStringLiteral("0"), {128, 324, 80, 22}, TypedField::CentreY);
    Label12 = rightLabel(P26, tr("Radius"), 74, 352);
    E22 = edit(P26, QStringLiteral("2"), {128, 348, 80, 22}, TypedField::Radius);
}

void TForm1::buildLibraryPanel() {
    // The library panel has no fixed height; its stretch in the side layout gives it what the
    // panels above leave.
    P19 = panel(P18, LightGrey);
    auto* rows = new QVBoxLayout(P19);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    Label14 = new QLabel(tr("Kurvenbibliothek"), P19);
    Label14->setFixedHeight(25);
    Label14->setAlignment(Qt::AlignCenter);
    Label14->setFont(verdana(12));
    setTextColour(Label14, Navy);
    rows->addWidget(Label14);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    P28 = panel(P19, LightGrey);
    P28->setFixedWidth(8);
    P30 = panel(P19, LightGrey);
    P30->setFixedWidth(8);
    Listbox1 = new QListWidget(P19);
    // In the app layer's order (curveListing): own curves and headings above the library.
    Listbox1->setFrameShape(QFrame::NoFrame);
    // With every item's height fixed at 14 pixels by the style sheet, uniform sizes let the list
    // skip measuring each entry.
    Listbox1->setUniformItemSizes(true);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setStyleSheet(
        QStringLiteral("QListWidget { background: rgb(240, 240, 240); }"
                       "QListWidget::item { height: 14px; }"));
    columns->addWidget(P28);
    columns->addWidget(Listbox1, 1);
    columns->addWidget(P30);
    rows->addLayout(columns, 1);
    // Runs before the tab order is set, since that call uses LibrarySearch.
    buildLibrarySearch();
    // Tab reaches the search field before the list it filters, as they stand.
    QWidget::setTabOrder(LibrarySearch, Listbox1);
}
