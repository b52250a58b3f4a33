#pragma once
// The main window: every control of the layout, the drawing request and the handlers
// the controls are bound to. Controls carry the names the handlers refer to.
//
// For the curve library (library_panel.cpp): Listbox1 (the app layer's listing), the formula fields
// Edit1/Edit2, RadioButton1/RadioButton2, ComboBox1 (animation choice), PolarMode,
// G3C() and PB5P() are public; fillCurveList() runs from FormCreate, LB5C() on a click,
// selectCurveByName() chooses a built-in curve as a click on its name would.
// For export and tests: picture() is what the paint box shows, renderPicture() and
// savePicture() draw the window's scene at any size (desktop/export/picture_export.h) without
// touching the screen's mapping.

#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "desktop/window/window_dialogs.h"
#include "app/curve_library.h"
#include "app/library_listing.h"
#include "app/plane_view.h"
#include "app/teaching_views.h"
#include "desktop/files/view_settings.h"

class Canvas;
class TFGraph;
struct Scene;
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
class ValueTablePane;
class QToolButton;
class IncrementSpinEdit;
class PaintBox;
class SceneDocument;
class OwnCurveShelf;
class QBoxLayout;
class TeachingPanel;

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
    void G3C();               // parametric / polar switch; empties the formula fields
    void PB5P();              // redraw through an off-screen bitmap
    void PB5D(int x, int y);  // mouse pressed on the picture: dragging starts on the centre
    void PB5M(int x, int y);  // mouse moved: hand cursor over the centre; while dragging, moves it
    void PB5U();              // mouse released: dragging ends
    void D10C();              // animation on / off
    void Timer1Timer();       // one animation step
    void S1Click();           // fine grid on / off
    void S36C();              // coarse grid on / off
    void S3Click();           // zoom in
    void S4Click();           // zoom back to 1
    void S5Click();           // zoom out

    // The curve library's part (library_panel.cpp).
    void fillCurveList();  // reads the library's names, then showCurveListing
    // Fills the list with the own curves and the library's names, hidden as the search says;
    // the keyboard's place goes to select, or stays on its entry.
    void showCurveListing(const std::optional<ListingEntry>& select);
    void LB5C();  // a click in the list loads that curve and draws it
    bool selectCurveByName(const QString& name);  // a built-in curve, as a click on it would
    void loadFirstMatch();       // the first name the search shows, loaded as a click would
    void libraryReturnKey(ListKeyPlace place);  // Return in the list or its search field
    // The list's highlight to the curve the scene shows, or to none.
    void highlightShownCurve(const Scene& scene);

    // The drawing request: the window's scene onto any canvas of the given pixel size.
    void PaintBox5Paintx(Canvas& canvas, const Scene& scene, int width, int height);

    // The last picture PB5P drew, as the paint box shows it.
    QImage picture() const;
    // The current fields drawn at another size, for export.
    QImage renderPicture(int width, int height);
    // Writes the current fields' picture as PNG or SVG (by the name's ending); false on failure.
    bool savePicture(const QString& fileName, int width, int height);

    // Main-window state.
    bool PolarMode = false;  // polar form chosen (RadioButton2) instead of the parametric one
    double ZoomFactor = 1;   // the picture shows x from -6 * ZoomFactor to 6 * ZoomFactor
    bool Dragging = false;   // the circle's centre is being dragged with the mouse

    // The menu bar above the heading panel (menus.cpp) and the entries other code refers to.
    QMenuBar* MainMenu = nullptr;          // the menu bar; holds the menus that have entries
    QMenu* MenuDatei = nullptr;            // "Datei": files
    QMenu* MenuBearbeiten = nullptr;       // "Bearbeiten": editing, the clipboard
    QMenu* MenuAnsicht = nullptr;          // "Ansicht": what the picture shows
    QMenu* MenuKurven = nullptr;           // "Kurven": curves
    QMenu* MenuHilfe = nullptr;            // "Hilfe": help
    QMenu* MenuSprache = nullptr;          // "Sprache": German or English (language_menu.cpp)
    QAction* ActionSavePicture = nullptr;  // "Bild speichern …" (Ctrl+E)
    QAction* ActionGrid = nullptr;         // "Gitternetz", checked while the coarse grid is on
    QAction* ActionFineGrid = nullptr;     // "Millimeternetz", checked while the fine grid is on

    // Heading panel and its tool bar.
    QFrame* Panel1 = nullptr;         // heading panel across the top, 26 pixels high
    QLabel* Panel1Caption = nullptr;  // heading "Orbilux am Kreis", centred
    QFrame* TB3 = nullptr;            // tool bar at the left of the heading panel
    QFrame* P3 = nullptr;             // 8-pixel space at the tool bar's left end
    QToolButton* S1 = nullptr;        // fine grid on / off ("Millimeternetz ein- und ausschalten")
    QToolButton* S2 = nullptr;        // coarse grid on / off ("Gitternetz ein- und ausschalten")
    QToolButton* S3 = nullptr;        // zoom in ("Intervall verkleinern")
    QToolButton* S4 = nullptr;        // zoom back to factor 1
    QToolButton* S5 = nullptr;        // zoom out ("Intervall vergrößern")
    QToolButton* S6 = nullptr;        // "Bild speichern"

    // Drawing panel.
    QFrame* DrawingPanel = nullptr;  // white panel left of the side panel, holds the picture
    PaintBox* paintbox1 = nullptr;   // the picture (784 x 682 at the window's start size)

    // Side panel, input panel and library panel.
    QFrame* P18 = nullptr;            // side panel at the right, 217 pixels wide
    QFrame* P26 = nullptr;            // input panel: upper part of the side panel
    QFrame* P19 = nullptr;            // library panel: lower part of the side panel
    QLabel* Label14 = nullptr;        // "Kurvenbibliothek", heading of the library panel
    QFrame* P28 = nullptr;            // 8-pixel margin left of the list
    QFrame* P30 = nullptr;            // 8-pixel margin right of the list
    QListWidget* Listbox1 = nullptr;  // own and library curves, as curveListing has them

    QLabel* Label1 = nullptr;              // "Kurve"
    QRadioButton* RadioButton1 = nullptr;  // "Parameterform"
    QRadioButton* RadioButton2 = nullptr;  // "Polarkoordinaten"
    QLabel* Label2 = nullptr;              // "X = f(K) =", or "F(W) =" in polar form
    QLineEdit* Edit1 = nullptr;            // X formula, or the polar formula F(W)
    QLabel* Label3 = nullptr;              // "Y = f(K) =", hidden in polar form
    QLineEdit* Edit2 = nullptr;            // Y formula, hidden in polar form
    QLabel* Label4 = nullptr;              // "Parameter P"
    QLineEdit* EditP = nullptr;            // value of P
    QLabel* Label5 = nullptr;              // "von"
    QLineEdit* EditA = nullptr;            // start of the range of K or W ("von")
    QLabel* Label6 = nullptr;              // "bis"
    QLineEdit* EditE = nullptr;            // end of the range ("bis")
    QPushButton* B1 = nullptr;             // "Darstellung": draw (the default button, Return)
    QPushButton* B2 = nullptr;             // "Animation" / "Abbruch": animation on / off
    QLabel* Label7 = nullptr;              // "Δ", the symbol of the increment
    QLabel* Label8 = nullptr;              // " =" after Δ
    IncrementSpinEdit* Rx12 = nullptr;     // increment of one animation step, -1 to 1
    QLabel* Label13 = nullptr;             // "Animation", caption of the choice
    QComboBox* ComboBox1 = nullptr;        // what the animation changes (AnimationChoice)
    QLabel* Label9 = nullptr;              // "Kreisparameter"
    QLabel* Label10 = nullptr;             // "Mittelpunkt x ="
    QLineEdit* E24 = nullptr;              // centre x ("Mittelpunkt x =")
    QLabel* Label11 = nullptr;             // "y ="
    QLineEdit* E23 = nullptr;              // centre y ("y =")
    QLabel* Label12 = nullptr;             // "Radius"
    QLineEdit* E22 = nullptr;              // radius of the circle ("Radius")

    QTimer* Timer1 = nullptr;  // animation tick, every 20 ms while the animation runs

    // Scene files with undo and redo (scene_document.cpp), the teacher's own curves
    // (own_curve_shelf.cpp), and the dialogs they ask through (window_dialogs.cpp).
    SceneDocument* Document = nullptr;
    OwnCurveShelf* OwnCurves = nullptr;
    WindowDialogs Dialogs;

    // The teaching views (teaching_*.cpp, point_drag.cpp): the point pair A, A′, the image of
    // the grid and the inversion in slow motion. Views is their whole state; the panel below
    // the picture and the entries of "Ansicht" show it.
    TeachingViews Views;
    TeachingPanel* Teaching = nullptr;
    QAction* ActionPointPair = nullptr;
    QAction* ActionFreePoint = nullptr;
    QAction* ActionAngles = nullptr;  // "Winkeltreue"
    QAction* ActionGridImage = nullptr;
    QAction* ActionSlowMotion = nullptr;
    bool DraggingA = false;  // a mouse button went down on A and has not been released
    // M, A or the view is being dragged, or the wheel zooms: the moves of a drag become one
    // undo step at the release, the wheel's notches one step per burst (zoomAt).
    bool dragUnderWay() const { return Dragging || DraggingA || panning_ || wheeling_; }
    // Takes the views over, shows them and redraws.
    void setTeachingViews(const TeachingViews& views);
    // Shows Views in the panel and the menu entries; draws nothing.
    void showTeachingViews();
    // The table of values (value_table_pane.cpp), opened by "Ansicht" → "Wertetabelle …";
    // while open it follows every drawing.
    ValueTablePane* TablePane = nullptr;
    QAction* ActionValueTable = nullptr;
    void showValueTable();
    // The plane behind the curves and the fine image curve (plane_menu.cpp): their state, the
    // entries of "Ansicht" → "Ebene" that show it, and a change that redraws.
    PlaneView Plane;
    bool FineImage = false;
    QAction* ActionPlaneNone = nullptr;
    QAction* ActionCheckerboard = nullptr;
    QAction* ActionPolarGrid = nullptr;
    QAction* ActionPlaneFile = nullptr;
    QAction* ActionPlacePicture = nullptr;  // "Lage des Bildes …": centre and width of the file
    QAction* ActionPlaneImage = nullptr;
    QAction* ActionFineImage = nullptr;
    void buildPlaneMenu();
    void setPlane(const PlaneView& plane, bool fineImage);
    // Asks for a picture file and puts it on the plane; a file that gives no picture is named
    // in a message and changes nothing.
    void loadPlanePicture();
    void loadPlanePictureFrom(const QString& path);
    // The entries' marks follow Plane and FineImage; draws nothing.
    void showPlaneMenu();
    // Formula feedback (feedback_line.cpp): a line over the picture's bottom edge while a field
    // is not read as written; such fields are tinted.
    QLabel* FeedbackLine = nullptr;
    void showFormulaFeedback();
    QList<QLineEdit*> formulaAndNumberFields() const;

    // View settings (presentation.cpp, view_navigation.cpp), off at start.
    ViewSettings View;
    QAction* ActionPresentation = nullptr;
    QAction* ActionAntialias = nullptr;
    QAction* ActionResetView = nullptr;
    void setPresentation(bool on);
    void setAntialias(bool on);
    // Takes the remembered presentation and smooth-lines switches (the program's start only).
    void restoreViewSettings();
    // Zoom 1 and no panning: the view the program starts with.
    void resetView();
    void panBy(int dx, int dy);           // the picture follows the mouse by dx, dy pixels
    // Wheel notches, about the picture point at, turned at `milliseconds` (the event's time).
    void zoomAt(int notches, QPoint at, double milliseconds);
    void pictureKey(int key, Qt::KeyboardModifiers modifiers);

    // Curve library search (library_search.cpp) and the function reference (Hilfe).
    QLineEdit* LibrarySearch = nullptr;
    void filterCurveList(const QString& text);
    void showFunctionReference();
    // The formula field that had the focus last; the reference inserts there.
    QLineEdit* lastFormulaField() const;

protected:
    // Asks before unsaved changes of the scene are lost.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void buildMenus();
    void buildSceneMenus();
    void startSceneDocument();
    int menuBarHeight() const;
    void showMenus();
    void centreOnScreen();
    void buildHeading();
    void buildInputPanel();
    void buildLibraryPanel();
    void connectHandlers();
    void saveWithDialog();
    // Printing, PDF and animation files (export_menus.cpp).
    void buildExportMenus();
    void printWithPreview();
    void exportPdfWithDialog();
    void exportAnimationWithDialog();
    void buildLanguageMenu();
    void copyToClipboard();
    void wheelZoom(int notches);
    void buildFeedbackLine();
    void buildViewMenu();
    void buildHelpMenu();
    void buildLibrarySearch();
    void hideUnmatchedCurves(const QString& search);
    void setAccessibleNames();
    void setMinimumWindowSize();
    void startPan(int x, int y);
    void applyView();  // the window's frame and the engine's style follow View

    void buildTeachingMenu();
    void buildTeachingPanel(QBoxLayout* sideLayout);

    TFGraph* graph_ = nullptr;
    bool panning_ = false;
    bool wheeling_ = false;  // the wheel's zoom is drawn; its step is settled by zoomAt
    QPoint panFrom_;
    QLineEdit* lastFormulaField_ = nullptr;
    QRect normalGeometry_;  // where the window was before presentation mode
    QWidget* functionReference_ = nullptr;

    // Everything the teaching panel and the feedback line are made from, as they were last
    // shown. Every redraw asks both to show themselves; one that changed none of their inputs
    // leaves their widgets alone, which keeps the bookkeeping out of an animation's ticks.
    struct TeachingPanelInputs {
        TeachingViews views;
        bool polar = false;
        double start = 0, end = 0;  // "von" and "bis" as read while the panel is shown
        friend bool operator==(const TeachingPanelInputs&, const TeachingPanelInputs&) = default;
    };
    struct FeedbackInputs {
        bool polar = false;
        QStringList fields;  // formulaAndNumberFields(), in the order of SceneField
        // The checks evaluate the number fields, which may call F1 to F5; P is a field.
        std::array<std::string, 5> userFunctions;
        QRect picture;  // the line lies over the picture's bottom edge
        int bottom = 0;  // the lowest row of the picture the line may cover
        QFont font;     // the line's own: larger in presentation mode
        friend bool operator==(const FeedbackInputs&, const FeedbackInputs&) = default;
    };
    std::optional<TeachingPanelInputs> shownTeaching_;
    std::optional<FeedbackInputs> shownFeedback_;
    // The library's names (UTF-8, German order), read once at start.
    std::vector<std::string> libraryNames_;
    // The formulas the list's highlight was last set for.
    std::optional<CurveFormulas> highlightedFor_;
    // Sets the panel's controls and the menu entries from the inputs.
    void syncTeachingPanel(const TeachingPanelInputs& inputs);
};
