// The command line's options: which lines are taken and what they make of the start scene,
// which are refused and with what message.
#include <gtest/gtest.h>

#include "app/command_options.h"
#include "app/texts.h"
#include "fktint/interpreter_state.h"

namespace {

using Arguments = std::vector<std::string>;

class CommandOptionsTest : public testing::Test {
protected:
    void SetUp() override { resetInterpreterState(); }
    void TearDown() override {
        useTextLanguage(Language::German);
        resetInterpreterState();
    }

    // The message of a refused line, from reading it or from putting it into the start scene;
    // empty when it is taken, and then `scene` holds the result.
    static std::string run(const Arguments& arguments, Scene& scene) {
        const ParsedCommandLine parsed = parseCommandLine(arguments);
        if (!parsed.error.empty()) return parsed.error;
        return applyExportRequest(scene, parsed.request);
    }
};

TEST_F(CommandOptionsTest, AcceptedLinesSetTheScenesFieldsAsTyped) {
    struct Case {
        Arguments arguments;
        void (*expect)(Scene&);  // the start scene changed as the line should change it
    };
    const Case cases[] = {
        {{"--export", "x.png"}, [](Scene&) {}},
        {{"--export", "x.png",       "--x-formula", "cos(k)",     "--y-formula=sin(2*k)",
          "--p",      "2,5",         "--from",      "-2*PI",      "--to",
          "P",        "--centre-x",  "1,5",         "--centre-y", "-1",
          "--radius", "PI/2",        "--zoom",      "0,5",        "--grid",
          "off",      "--fine-grid", "on"},
         [](Scene& s) {
             s.xFormula = "COS(K)";
             s.yFormula = "SIN(2*K)";
             s.p = "2,5";
             s.from = "-2*PI";
             s.to = "P";
             s.centreX = "1,5";
             s.centreY = "-1";
             s.radius = "PI/2";
             s.zoom = 0.5;
             s.grid = false;
             s.fineGrid = true;
         }},
        {{"--export", "x.png", "--y-formula", "k^2"}, [](Scene& s) { s.yFormula = "K^2"; }},
        {{"--export", "x.png", "--x-formula", "sin(k)*ä+ß"},
         [](Scene& s) { s.xFormula = "SIN(K)*Ä+SS"; }},
        {{"--export", "x.svg", "--polar-formula", "exp(w/4)"},
         [](Scene& s) {
             s.polar = true;
             s.xFormula = "EXP(W/4)";
             s.yFormula = "";
         }},
        {{"--export", "x.png", "--curve", "Archimedische Spirale", "--from", "0", "--to", "6*PI"},
         [](Scene& s) {
             s.polar = true;
             s.xFormula = "W";
             s.yFormula = "";
             s.animation = AnimateRadius;
             s.from = "0";
             s.to = "6*PI";
         }},
        {{"--export", "x.png", "--curve", "  kreis (PARAMETERH.) "},
         [](Scene& s) {
             s.xFormula = "SIN(K+P)";
             s.yFormula = "COS(K)";
             s.animation = AnimateParameter;
         }},
        // A parametric formula after a polar curve switches back and clears the other field.
        {{"--export", "x.png", "--curve", "Archimedische Spirale", "--x-formula", "k"},
         [](Scene& s) {
             s.xFormula = "K";
             s.yFormula = "";
             s.animation = AnimateRadius;
         }},
        // --animate comes after the curve's own choice.
        {{"--export", "f.gif", "--animate", "centre-x", "--frames", "2", "--curve", "Kreis"},
         [](Scene& s) {
             s.xFormula = "SIN(K)";
             s.yFormula = "COS(K)";
             s.animation = AnimateCentreX;
         }},
        {{"--export", "f-%03d.png", "--animate", "point", "--frames", "3"},
         [](Scene& s) { s.animation = AnimatePoint; }},
        {{"--export", "x.png", "--point", "P/2"},
         [](Scene& s) {
             s.views.pointPair = true;
             s.views.parameter = "P/2";
         }},
        {{"--export", "x.png", "--free-point", "1", "-0,5", "--inverted-grid", "on"},
         [](Scene& s) {
             s.views.pointPair = true;
             s.views.freePoint = true;
             s.views.freeX = 1;
             s.views.freeY = -0.5;
             s.views.gridImage = true;
         }},
        {{"--export", "x.png", "--free-point= 2  SQRT(9) ", "--morph", "0,25"},
         [](Scene& s) {
             s.views.pointPair = true;
             s.views.freePoint = true;
             s.views.freeX = 2;
             s.views.freeY = 3;
             s.views.slowMotion = true;
             s.views.transition = 0.25;
         }},
        {{"--export", "x.png", "--presentation", "--antialias"},
         [](Scene& s) {
             s.view.presentation = true;
             s.view.antialias = true;
         }},
        {{"--save-scene", "a.ORBILUX", "--radius", "1"}, [](Scene& s) { s.radius = "1"; }},
        // The angles show at the point pair: switching them on shows it at the scene's K.
        {{"--export", "x.png", "--angles", "on"},
         [](Scene& s) {
             s.views.pointPair = true;
             s.views.angles = true;
         }},
        {{"--table", "t.csv", "--point", "2", "--angles=on", "--steps", "10"},
         [](Scene& s) {
             s.views.pointPair = true;
             s.views.parameter = "2";
             s.views.angles = true;
         }},
        {{"--export", "x.png", "--angles", "off"}, [](Scene&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        Scene scene;
        Scene expected;
        c.expect(expected);
        EXPECT_EQ(run(c.arguments, scene), "");
        EXPECT_EQ(scene, expected);
    }
}

TEST_F(CommandOptionsTest, PresentationAndSmoothLinesAreOnlyWhatTheLineSays) {
    Scene scene;
    scene.view.presentation = true;
    scene.view.antialias = true;
    scene.view.centreX = 2;
    ASSERT_EQ(run({"--export", "x.png"}, scene), "");
    EXPECT_FALSE(scene.view.presentation);
    EXPECT_FALSE(scene.view.antialias);
    EXPECT_EQ(scene.view.centreX, 2);
}

TEST_F(CommandOptionsTest, PIsSetBeforeTheOtherFieldsAreReadAndStaysSet) {
    Scene scene;
    EXPECT_EQ(run({"--export", "x.png", "--p", "5", "--radius", "P-4"}, scene), "");
    EXPECT_EQ(scene.radius, "P-4");
    EXPECT_EQ(FormulaVars.P, 5);

    Scene smaller;
    EXPECT_EQ(run({"--export", "x.png", "--p", "3", "--radius", "P-4"}, smaller),
              "--radius: der Radius muss größer als 0 sein, nicht „P-4“");

    // Without --p the interpreter's P is the scene's all the same.
    Scene kept;
    kept.p = "7";
    FormulaVars.P = 0;
    EXPECT_EQ(run({"--export", "x.png", "--to", "P"}, kept), "");
    EXPECT_EQ(FormulaVars.P, 7);
}

TEST_F(CommandOptionsTest, RefusedLinesSayWhyInGerman) {
    struct Case {
        Arguments arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--export", "b.png", "--frobnicate", "1"}, "unbekannte Option „--frobnicate“"},
        {{"--export", "b.png", "extra"}, "unbekannte Option „extra“"},
        {{"--export", "b.png", "--presentation=on"}, "unbekannte Option „--presentation=on“"},
        {{"--p", "2"},
         "--export DATEI fehlt (die Optionen gelten nur für den Export, --save-scene oder "
         "--table)"},
        {{"--export", "b.png", "--angles", "ja"}, "--angles: erwartet on oder off, nicht „ja“"},
        {{"--table", "t.csv", "--steps", "0"},
         "--steps: erwartet eine ganze Zahl von 1 bis 100000, nicht „0“"},
        {{"--table", "t.csv", "--steps", "10000000"},
         "--steps: erwartet eine ganze Zahl von 1 bis 100000, nicht „10000000“"},
        {{"--table", "t.csv", "--steps", "-5"},
         "--steps: erwartet eine ganze Zahl von 1 bis 100000, nicht „-5“"},
        {{"--table", "t.csv", "--steps", "zehn"},
         "--steps: erwartet eine ganze Zahl von 1 bis 100000, nicht „zehn“"},
        {{"--export", "b.png", "--steps", "10"}, "--steps gilt nur mit --table"},
        {{"--table", "t.txt"}, "--table: die Tabelle muss auf .csv enden, nicht „t.txt“"},
        {{"--table"}, "--table braucht einen Wert"},
        {{"--export", "b.jpg"},
         "--export: die Datei muss auf .png, .svg, .pdf oder .gif enden, nicht „b.jpg“"},
        {{"--export"}, "--export braucht einen Wert"},
        {{"--export", "b.png", "--size", "0x10"},
         "--size: erwartet BREITExHÖHE mit 1 bis 8192 Pixeln je Seite, nicht „0x10“"},
        {{"--export", "b.png", "--size", "9000x10"},
         "--size: erwartet BREITExHÖHE mit 1 bis 8192 Pixeln je Seite, nicht „9000x10“"},
        {{"--export", "b.png", "--size", "big"},
         "--size: erwartet BREITExHÖHE mit 1 bis 8192 Pixeln je Seite, nicht „big“"},
        {{"--export", "b.png", "--size", "+3x4"},
         "--size: erwartet BREITExHÖHE mit 1 bis 8192 Pixeln je Seite, nicht „+3x4“"},
        {{"--export", "b.png", "--grid", "yes"}, "--grid: erwartet on oder off, nicht „yes“"},
        {{"--export", "b.png", "--fine-grid=1"}, "--fine-grid: erwartet on oder off, nicht „1“"},
        {{"--export", "b.png", "--p", "abc"}, "--p: „abc“ ist kein gültiger Wert"},
        {{"--export", "b.png", "--from", ")"}, "--from: „)“ ist kein gültiger Wert"},
        {{"--export", "b.png", "--to", "1/0"}, "--to: „1/0“ ist kein gültiger Wert"},
        {{"--export", "b.png", "--centre-x", "(*"}, "--centre-x: „(*“ ist kein gültiger Wert"},
        {{"--export", "b.png", "--centre-y", ""}, "--centre-y: „“ ist kein gültiger Wert"},
        {{"--export", "b.png", "--radius", "-3"},
         "--radius: der Radius muss größer als 0 sein, nicht „-3“"},
        {{"--export", "b.png", "--zoom", "0"},
         "--zoom: erwartet einen Faktor größer als 0, nicht „0“"},
        {{"--export", "b.png", "--polar-formula", "W", "--x-formula", "K"},
         "--polar-formula lässt sich nicht mit --x-formula oder --y-formula verbinden"},
        {{"--export", "b.png", "--curve", "Keine solche Kurve"},
         "--curve: keine Kurve „Keine solche Kurve“ in der Kurvenbibliothek; ähnliche Namen: "},
        {{"--export", "b.png", "--curve", "kardiod"},
         "--curve: keine Kurve „kardiod“ in der Kurvenbibliothek; ähnliche Namen: Kardioide, "},
        {{"--export", "b.png", "--point", "SQRT(-1)"},
         "--point: „SQRT(-1)“ ist kein gültiger Wert"},
        {{"--export", "b.png", "--free-point", "1"},
         "--free-point: erwartet zwei Werte X Y, nicht „1“"},
        {{"--export", "b.png", "--free-point=1 2 3"},
         "--free-point: erwartet zwei Werte X Y, nicht „1 2 3“"},
        {{"--export", "b.png", "--free-point", "1", "LN(0)"},
         "--free-point: „LN(0)“ ist kein gültiger Wert"},
        {{"--export", "b.png", "--point", "1", "--free-point", "1", "2"},
         "--point lässt sich nicht mit --free-point verbinden"},
        {{"--export", "b.png", "--inverted-grid", "ja"},
         "--inverted-grid: erwartet on oder off, nicht „ja“"},
        {{"--export", "b.png", "--morph", "1,5"},
         "--morph: erwartet einen Wert von 0 bis 1, nicht „1,5“"},
        {{"--export", "b.png", "--morph", "-0.01"},
         "--morph: erwartet einen Wert von 0 bis 1, nicht „-0.01“"},
        {{"--export", "b.png", "--morph", "abc"},
         "--morph: erwartet einen Wert von 0 bis 1, nicht „abc“"},
        {{"--save-scene", "szene.json"},
         "--save-scene: die Szene muss auf .orbilux enden, nicht „szene.json“"},
        {{"--export", "s.pdf", "--scale-cm", "0"},
         "--scale-cm: erwartet die Länge einer Einheit in cm, von 0,1 bis 1000, nicht „0“"},
        {{"--export", "s.pdf", "--scale-cm", "1e9"},
         "--scale-cm: erwartet die Länge einer Einheit in cm, von 0,1 bis 1000, nicht „1e9“"},
        {{"--export", "s.pdf", "--scale-cm", "zwei"},
         "--scale-cm: erwartet die Länge einer Einheit in cm, von 0,1 bis 1000, nicht „zwei“"},
        {{"--export", "s.pdf", "--paper", "a3"},
         "--paper: erwartet a4 oder a4-landscape, nicht „a3“"},
        {{"--export", "b.png", "--bw"},
         "--scale-cm, --paper und --bw gelten nur für eine PDF-Datei"},
        {{"--export", "b.svg", "--scale-cm", "2"},
         "--scale-cm, --paper und --bw gelten nur für eine PDF-Datei"},
        {{"--export", "f.gif", "--animate", "parameter", "--frames", "0"},
         "--frames: erwartet eine ganze Zahl von 1 bis 10000, nicht „0“"},
        {{"--export", "f.gif", "--animate", "parameter", "--frames", "100000"},
         "--frames: erwartet eine ganze Zahl von 1 bis 10000, nicht „100000“"},
        {{"--export", "f.gif", "--animate", "parameter", "--frames", "2.5"},
         "--frames: erwartet eine ganze Zahl von 1 bis 10000, nicht „2.5“"},
        {{"--export", "f.gif", "--animate", "parameter", "--frames", "5", "--delay", "5"},
         "--delay: erwartet eine ganze Zahl von 10 bis 655350, nicht „5“"},
        {{"--export", "f.gif", "--animate", "wirbel", "--frames", "5"},
         "--animate: erwartet parameter|radius|centre-x|centre-y|point|transition, nicht „wirbel“"},
        {{"--export", "f.gif", "--animate", "radius"}, "--animate braucht --frames N"},
        {{"--export", "f.gif"},
         "„f.gif“ ist eine Animation: --animate MODUS und --frames N fehlen"},
        {{"--export", "b-%03d.png", "--frames", "3"},
         "--frames und --delay gelten nur mit --animate"},
        {{"--export", "b-%03d.png", "--animate", "radius", "--frames", "3", "--delay", "40"},
         "--delay gilt nur für eine GIF-Datei"},
        {{"--export", "b.png", "--animate", "radius", "--frames", "3"},
         "--export: der Name einer PNG-Reihe braucht genau eine Nummer wie %03d, nicht „b.png“"},
        {{"--export", "b-%d-%d.png", "--animate", "radius", "--frames", "3"},
         "--export: der Name einer PNG-Reihe braucht genau eine Nummer wie %03d, nicht "
         "„b-%d-%d.png“"},
        {{"--export", "b.svg", "--animate", "radius", "--frames", "3"},
         "--export: eine Animation braucht eine Datei auf .gif oder eine PNG-Reihe wie "
         "bild-%03d.png, nicht „b.svg“"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        Scene scene;
        const std::string message = run(c.arguments, scene);
        // The nearest names follow the curve messages; the rest must be exact.
        if (std::string(c.message).ends_with(": ") || std::string(c.message).ends_with(", "))
            EXPECT_TRUE(message.starts_with(c.message)) << message;
        else
            EXPECT_EQ(message, c.message);
    }
}

TEST_F(CommandOptionsTest, MessagesComeInTheLanguageOfTheRun) {
    useTextLanguage(Language::English);
    Scene scene;
    EXPECT_EQ(run({"--export", "b.png", "--frobnicate"}, scene), "unknown option “--frobnicate”");
    EXPECT_EQ(run({"--export", "b.png", "--from", ")"}, scene), "--from: “)” is not a valid value");
    EXPECT_EQ(run({"--save-scene", "a.json"}, scene),
              "--save-scene: the scene file must end in .orbilux, not “a.json”");
}

TEST_F(CommandOptionsTest, FileOptionsGoIntoTheRequest) {
    const struct {
        Arguments arguments;
        void (*expect)(ExportRequest&);
        bool pdf;
    } cases[] = {
        {{"--export", "klein.png", "--size", "320x200"},
         [](ExportRequest& r) {
             r.file = "klein.png";
             r.width = 320;
             r.height = 200;
         },
         false},
        {{"--export=hoch.PNG", "--size=0100X300", "--scene", "a.orbilux"},
         [](ExportRequest& r) {
             r.file = "hoch.PNG";
             r.width = 100;
             r.height = 300;
             r.scene = "a.orbilux";
         },
         false},
        {{"--export", "seite.PDF", "--paper", "a4-landscape", "--bw", "--scale-cm", "1,5"},
         [](ExportRequest& r) {
             r.file = "seite.PDF";
             r.landscape = true;
             r.blackAndWhite = true;
             r.scaleCm = 1.5;
         },
         true},
        {{"--export", "film.gif", "--animate", "radius", "--frames", " +4 ", "--delay", "300"},
         [](ExportRequest& r) {
             r.file = "film.gif";
             r.animate = AnimateRadius;
             r.frames = 4;
             r.delayMs = 300;
         },
         false},
        {{"--save-scene", "s.orbilux", "--curve", "Kreis", "--p", "2"},
         [](ExportRequest& r) {
             r.saveScene = "s.orbilux";
             r.curve = "Kreis";
             r.p = "2";
         },
         false},
        // A table alone, without a picture, and beside one.
        {{"--table", "werte.CSV", "--steps", "1000"},
         [](ExportRequest& r) {
             r.table = "werte.CSV";
             r.steps = 1000;
         },
         false},
        {{"--table=w.csv", "--export", "b.pdf"},
         [](ExportRequest& r) {
             r.table = "w.csv";
             r.file = "b.pdf";
         },
         true},
    };
    const auto fields = [](const ExportRequest& r) {
        return std::tuple(r.file, r.scene, r.saveScene, r.width, r.height, r.curve, r.p, r.scaleCm,
                          r.landscape, r.blackAndWhite, r.animate, r.frames, r.delayMs, r.table,
                          r.steps);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ParsedCommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, "");
        ExportRequest expected;
        c.expect(expected);
        EXPECT_EQ(fields(parsed.request), fields(expected));
        EXPECT_EQ(parsed.request.isPdf(), c.pdf);
    }
}

TEST_F(CommandOptionsTest, HelpVersionAndTheListNeedNoFile) {
    const struct {
        Arguments arguments;
        bool help, version, listCurves;
    } cases[] = {{{"--help"}, true, false, false},
                 {{"-h", "--p", "2"}, true, false, false},
                 {{"--version"}, false, true, false},
                 {{"--list-curves"}, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ParsedCommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.help, c.help);
        EXPECT_EQ(parsed.version, c.version);
        EXPECT_EQ(parsed.listCurves, c.listCurves);
    }
    EXPECT_EQ(parseCommandLine({"--help", "--nein"}).error, "unbekannte Option „--nein“");
}

TEST_F(CommandOptionsTest, HelpExplainsEveryOptionAndVersionIsTheProjects) {
    const std::string help = commandLineHelp();
    EXPECT_TRUE(help.starts_with("Aufruf: orbilux"));
    for (const char* option :
         {"--export",       "--x-formula",  "--y-formula",     "--polar-formula", "--p ",
          "--from",         "--to",         "--centre-x",      "--centre-y",      "--radius",
          "--zoom",         "--size",       "--grid",          "--fine-grid",     "--curve",
          "--point",        "--free-point", "--inverted-grid", "--morph",         "--scale-cm",
          "--paper",        "--bw",         "--animate",       "--frames",        "--delay",
          "--presentation", "--antialias",  "--save-scene",    "--scene",         "--angles",
          "--table",        "--steps",      "Rückgabewert"}) {
        SCOPED_TRACE(option);
        EXPECT_NE(help.find(option), std::string::npos);
    }
    useTextLanguage(Language::English);
    EXPECT_NE(commandLineHelp(), help);
    EXPECT_FALSE(programVersion().empty());
    EXPECT_EQ(programVersion().find_first_not_of("0123456789."), std::string::npos);
}

}  // namespace
