#pragma once
// The main window: every control of the layout, the drawing request and the handlers
// the controls are bound to. Controls carry the names the handlers refer to.
//
// For the curve library (library_panel.cpp): Listbox1 (sorted list), the formula fields
// Edit1/Edit2, RadioButton1/RadioButton2, ComboBox1 (animation choice), PolarMode,
// G3C() and PB5P() are public; fillCurveList() runs from FormCreate, LB5C() on a click,
// selectCurveByName() serves `orbilux --curve NAME`.
// For export and tests: picture() is what the paint box shows, renderPicture() and
// savePicture() draw the current fields at any size without touching the screen's mapping.

#include <QImage>
#include <QString>
#include <QWidget>

class Canvas;
class TFGraph;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QAction;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class IncrementSpinEdit;
class PaintBox;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The plot engine object the drawing request draws with; created after the window.
    void useGraph(TFGraph* graph);

    // The handlers, named as the controls bind them.
    void FormCreate();
    void FormDestroy();
    void G3C();   // parametric / polar switch; empties the formula fields
    void PB5P();  // redraw through an off-screen bitmap
    void PB5D(int x, int y);
    void PB5M(int x, int y);
    void PB5U();
    void D10C();         // animation on / off
    void Timer1Timer();  // one animation step
    void S1Click();      // fine grid on / off
    void S36C();         // coarse grid on / off
    void S3Click();      // zoom in
    void S4Click();      // zoom back to 1
    void S5Click();      // zoom out

    // The curve library's part (library_panel.cpp).
    void fillCurveList();
    void LB5C();
    bool selectCurveByName(const QString& name);

    // The drawing request onto any canvas of the given pixel size.
    void PaintBox5Paintx(Canvas& canvas, int width, int height);

    // The last picture PB5P drew, as the paint box shows it.
    QImage picture() const;
    // The current fields drawn at another size, for export.
    QImage renderPicture(int width, int height);
    // Writes the current fields' picture as PNG or SVG (by the name's ending); false on failure.
    bool savePicture(const QString& fileName, int width, int height);

    // Main-window state.
    bool PolarMode = false;
    double ZoomFactor = 1;
    bool Dragging = false;

    // The menu bar above the heading panel (menus.cpp) and the entries other code refers to.
    QMenuBar* MainMenu = nullptr;
    QMenu* MenuDatei = nullptr;
    QMenu* MenuBearbeiten = nullptr;
    QMenu* MenuAnsicht = nullptr;
    QMenu* MenuKurven = nullptr;
    QMenu* MenuHilfe = nullptr;
    QAction* ActionSavePicture = nullptr;
    QAction* ActionGrid = nullptr;
    QAction* ActionFineGrid = nullptr;

    // Heading panel and its tool bar.
    QFrame* Panel1 = nullptr;
    QLabel* Panel1Caption = nullptr;
    QFrame* TB3 = nullptr;
    QFrame* P3 = nullptr;
    QToolButton* S1 = nullptr;
    QToolButton* S2 = nullptr;
    QToolButton* S3 = nullptr;
    QToolButton* S4 = nullptr;
    QToolButton* S5 = nullptr;
    QToolButton* S6 = nullptr;  // "Bild speichern"

    // Drawing panel.
    QFrame* DrawingPanel = nullptr;
    PaintBox* paintbox1 = nullptr;

    // Side panel, input panel and library panel.
    QFrame* P18 = nullptr;
    QFrame* P26 = nullptr;
    QFrame* P19 = nullptr;
    QLabel* Label14 = nullptr;
    QFrame* P28 = nullptr;
    QFrame* P30 = nullptr;
    QListWidget* Listbox1 = nullptr;

    QLabel* Label1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* EditP = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* EditA = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* EditE = nullptr;
    QPushButton* B1 = nullptr;
    QPushButton* B2 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    IncrementSpinEdit* Rx12 = nullptr;
    QLabel* Label13 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* E24 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* E23 = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* E22 = nullptr;

    QTimer* Timer1 = nullptr;

private:
    void buildLayout();
    void buildMenus();
    int menuBarHeight() const;
    void showMenus();
    void centreOnScreen();
    void buildHeading();
    void buildInputPanel();
    void buildLibraryPanel();
    void connectHandlers();
    bool onCentre(int x, int y) const;
    void saveWithDialog();
    void copyToClipboard();
    void wheelZoom(int notches);

    TFGraph* graph_ = nullptr;
};
