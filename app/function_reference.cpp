/*
 * Builds the function reference from three sources in turn: the fixed constants, variables and
 * brackets listed here, every operator byte the interpreter gives a positive priority, and every
 * word of the interpreter's name list. Descriptions and examples are looked up here by name and
 * stay marked, in code page 1252, until add translates and converts them. Names that these tables
 * lack get empty texts. referenceEntryMatches then filters the built list by a search text.
 */
#include "app/function_reference.h"

#include <map>
#include <string_view>

#include "app/texts.h"
#include "app/utf8_text.h"
#include "fktint/cp1252.h"
#include "fktint/function_names.h"
#include "fktint/operator_priority.h"

namespace {

// A description still to be translated and an example formula in code page 1252, looked up by
// function name or operator byte.
struct Text {
    // A text marked by markedText; add translates it.
    const char* description;
    const char* example;
};

// Descriptions by name; markedText marks them for translation where they stand, they are
// translated where they are used. Names and examples are code page 1252, as the interpreter
// reads them.
const std::map<std::string_view, Text>& functionTexts() {
    // Built once on the first call and kept as a static for the rest of the run. The keys are
    // views of string literals, so they stay valid. A word in FunctionNames without a key here
    // still gets an entry, with no description or example.
    static const std::map<std::string_view, Text> texts{
        {"SQR", {markedText("Orbilux", "Quadrat t²"), "SQR(K)"}},
        {"SQRT", {markedText("Orbilux", "Quadratwurzel √t (t < 0: 0)"), "SQRT(K+4)"}},
        {"WURZEL", {markedText("Orbilux", "Quadratwurzel √t, wie SQRT"), "WURZEL(K+4)"}},
        {"WURZEL3", {markedText("Orbilux", "Kubikwurzel mit dem Vorzeichen von t"), "WURZEL3(K)"}},
        {"W3", {markedText("Orbilux", "Kubikwurzel, wie WURZEL3"), "W3(K)"}},
        {"WURZEL4", {markedText("Orbilux", "vierte Wurzel (t < 0: 0)"), "WURZEL4(K+4)"}},
        {"W4", {markedText("Orbilux", "vierte Wurzel, wie WURZEL4"), "W4(K+4)"}},
        {"WP", {markedText("Orbilux", "P-te Wurzel von t"), "WP(K+4)"}},
        {"EXP", {markedText("Orbilux", "Exponentialfunktion eᵗ (t begrenzt auf ±50)"), "EXP(K/2)"}},
        {"EHOCH", {markedText("Orbilux", "Exponentialfunktion eᵗ, wie EXP"), "EHOCH(K/2)"}},
        {"EXPP", {markedText("Orbilux", "P hoch t"), "EXPP(K)"}},
        {"LN", {markedText("Orbilux", "natürlicher Logarithmus"), "LN(K+4)"}},
        {"LG", {markedText("Orbilux", "Zehnerlogarithmus"), "LG(K+4)"}},
        {"LD", {markedText("Orbilux", "Zweierlogarithmus"), "LD(K+4)"}},
        {"LOG", {markedText("Orbilux", "Logarithmus zur Basis P"), "LOG(K+4)"}},
        {"ABS", {markedText("Orbilux", "Betrag |t|"), "ABS(K)"}},
        {"SIN", {markedText("Orbilux", "Sinus (Bogenmaß)"), "SIN(K)"}},
        {"COS", {markedText("Orbilux", "Kosinus (Bogenmaß)"), "COS(K)"}},
        {"TAN", {markedText("Orbilux", "Tangens (Bogenmaß)"), "TAN(K)"}},
        {"COT", {markedText("Orbilux", "Kotangens (Bogenmaß)"), "COT(K)"}},
        {"SEC", {markedText("Orbilux", "Sekans 1/cos t"), "SEC(K)"}},
        {"CSC", {markedText("Orbilux", "Kosekans 1/sin t"), "CSC(K)"}},
        {"SINW", {markedText("Orbilux", "Sinus, t in Grad"), "SINW(90*K)"}},
        {"COSW", {markedText("Orbilux", "Kosinus, t in Grad"), "COSW(90*K)"}},
        {"TANW", {markedText("Orbilux", "Tangens, t in Grad"), "TANW(30*K)"}},
        {"COTW", {markedText("Orbilux", "Kotangens, t in Grad"), "COTW(30*K)"}},
        {"ARCSIN", {markedText("Orbilux", "Arkussinus"), "ARCSIN(K/4)"}},
        {"ARCCOS", {markedText("Orbilux", "Arkuskosinus"), "ARCCOS(K/4)"}},
        {"ARCTAN", {markedText("Orbilux", "Arkustangens"), "ARCTAN(K)"}},
        {"ARCCOT", {markedText("Orbilux", "Arkuskotangens"), "ARCCOT(K)"}},
        {"ARCSEC", {markedText("Orbilux", "Arkussekans (|t| ≥ 1)"), "ARCSEC(K+5)"}},
        {"ARCTANW", {markedText("Orbilux", "Winkel in [0, π) mit dem Tangens t"), "ARCTANW(K)"}},
        {"ARCSINW",
         {markedText("Orbilux", "Winkel mit dem Sinus t, negative t gespiegelt (Bogenmaß)"),
          "ARCSINW(K/4)"}},
        {"SINH", {markedText("Orbilux", "Sinus hyperbolicus"), "SINH(K)"}},
        {"COSH", {markedText("Orbilux", "Kosinus hyperbolicus"), "COSH(K)"}},
        {"TANH", {markedText("Orbilux", "Tangens hyperbolicus"), "TANH(K)"}},
        {"ARSINH", {markedText("Orbilux", "Areasinus hyperbolicus"), "ARSINH(K)"}},
        {"ARCOSH", {markedText("Orbilux", "Areakosinus hyperbolicus (t ≥ 1)"), "ARCOSH(K+5)"}},
        {"ARTANH", {markedText("Orbilux", "Areatangens hyperbolicus (|t| < 1)"), "ARTANH(K/4)"}},
        {"INT",
         {markedText("Orbilux", "größte ganze Zahl ≤ t (Treppe, Punkte nicht verbunden)"),
          "INT(K)"}},
        {"FRAC", {markedText("Orbilux", "Nachkommaanteil mit dem Vorzeichen von t"), "FRAC(K)"}},
        {"SGN", {markedText("Orbilux", "Vorzeichen: −1, 0 oder 1"), "SGN(K)"}},
        {"VORZEICHEN", {markedText("Orbilux", "Vorzeichen, wie SGN"), "VORZEICHEN(K)"}},
        {"HEAVISIDE", {markedText("Orbilux", "Sprungfunktion: 0, ½ bei 0, 1"), "HEAVISIDE(K)"}},
        {"GAUSS", {markedText("Orbilux", "Dichte der Standardnormalverteilung"), "GAUSS(K)"}},
        {"GSUMME",
         {markedText("Orbilux", "Verteilungsfunktion der Standardnormalverteilung (Näherung)"),
          "GSUMME(K)"}},
        {"MCARLO",
         {markedText("Orbilux", "Zufallszahl: bei 0 aus [0, 1), sonst ganz von 0 bis t−1"),
          "MCARLO(0)"}},
        {"GAMMA", {markedText("Orbilux", "Gammafunktion Γ(t)"), "GAMMA(K+4)"}},
        {"GAMMALN",
         {markedText("Orbilux", "Logarithmus der Gammafunktion ln Γ(t)"), "GAMMALN(K+4)"}},
        {"BETA", {markedText("Orbilux", "Betafunktion B(t, P)"), "BETA(K+4)"}},
        {"BESSJ0", {markedText("Orbilux", "Besselfunktion J₀"), "BESSJ0(K)"}},
        {"BESSJ1", {markedText("Orbilux", "Besselfunktion J₁"), "BESSJ1(K)"}},
        {"SI", {markedText("Orbilux", "Integralsinus Si(t)"), "SI(K)"}},
        {"CI", {markedText("Orbilux", "Integralkosinus Ci(t) (t > 0)"), "CI(K+4)"}},
        {"EI", {markedText("Orbilux", "Exponentialintegral Ei(t)"), "EI(K+4)"}},
        {"AI", {markedText("Orbilux", "Airy-Funktion Ai"), "AI(K)"}},
        {"BI", {markedText("Orbilux", "Airy-Funktion Bi"), "BI(K)"}},
        {"SN", {markedText("Orbilux", "Jacobische elliptische Funktion sn (Modul Q)"), "SN(K)"}},
        {"CN", {markedText("Orbilux", "Jacobische elliptische Funktion cn (Modul Q)"), "CN(K)"}},
        {"DN", {markedText("Orbilux", "Jacobische elliptische Funktion dn (Modul Q)"), "DN(K)"}},
        {"EULERPHI",
         {markedText("Orbilux", "Eulersche φ-Funktion einer ganzen Zahl"), "EULERPHI(12)"}},
        {"F1", {markedText("Orbilux", "eigene Funktion 1 (Formelspeicher 1, hier leer)"), "F1(K)"}},
        {"F2", {markedText("Orbilux", "eigene Funktion 2 (Formelspeicher 2, hier leer)"), "F2(K)"}},
        {"F3", {markedText("Orbilux", "eigene Funktion 3 (Formelspeicher 3, hier leer)"), "F3(K)"}},
        {"F4", {markedText("Orbilux", "eigene Funktion 4 (Formelspeicher 4, hier leer)"), "F4(K)"}},
        {"F5", {markedText("Orbilux", "eigene Funktion 5 (Formelspeicher 5, hier leer)"), "F5(K)"}},
    };
    return texts;
}

// Keyed by operator byte. Only bytes with a positive OperatorPriority are ever looked up, so a key
// here without that priority is never shown.
const std::map<char, Text>& operatorTexts() {
    static const std::map<char, Text> texts{
        {'+', {markedText("Orbilux", "Summe"), "K+1"}},
        {'-', {markedText("Orbilux", "Differenz"), "K-1"}},
        {'*', {markedText("Orbilux", "Produkt"), "2*K"}},
        {'\xB7', {markedText("Orbilux", "Produkt, wie *"), "2\xB7K"}},
        {'/', {markedText("Orbilux", "Quotient"), "K/2"}},
        {'^', {markedText("Orbilux", "Potenz (von links: 2^3^2 ist 64)"), "K^2"}},
        {'\\', {markedText("Orbilux", "Wurzel: a\\b ist die b-te Wurzel aus a"), "8\\3"}},
        {'%', {markedText("Orbilux", "Rest der ganzzahligen Division"), "7%3"}},
        {'~', {markedText("Orbilux", "Binomialkoeffizient: a über b"), "5~2"}},
        {'&', {markedText("Orbilux", "arithmetisches Mittel"), "K&1"}},
        {'#', {markedText("Orbilux", "geometrisches Mittel"), "4#9"}},
        {'<', {markedText("Orbilux", "Minimum der beiden Werte"), "K<1"}},
        {'>', {markedText("Orbilux", "Maximum der beiden Werte"), "K>1"}},
    };
    return texts;
}

// One hand-written entry whose texts are all literals, so the struct holds only pointers.
struct Fixed {
    // The shown name; brackets show both characters with a blank between, as in "( )".
    const char* name;
    // Still untranslated; add translates it like the description.
    const char* kind;
    const char* description;
    // A formula in K, or in W where polarExample is set.
    const char* example;
    // The text put into the field; "()", "[]" and "||" make add set cursorInside.
    const char* inserted;
    bool polarExample = false;
};

// Constants, variables and brackets the parser reads by their characters.
const Fixed FixedEntries[] = {
    {"PI", markedText("Orbilux", "Konstante"), markedText("Orbilux", "Kreiszahl π = 3,14159…"),
     "2*PI", "PI"},
    {"PHI", markedText("Orbilux", "Konstante"),
     markedText("Orbilux", "goldener Schnitt (1 + √5)/2"), "PHI*K", "PHI"},
    {"\xC9", markedText("Orbilux", "Konstante"),
     markedText("Orbilux", "Eulersche Zahl e = 2,71828…"), "\xC9^K", "\xC9"},
    {"K", markedText("Orbilux", "Variable"),
     markedText("Orbilux", "Kurvenparameter in der Parameterform"), "SIN(K)", "K"},
    {"W", markedText("Orbilux", "Variable"), markedText("Orbilux", "Winkel in Polarkoordinaten"),
     "2*COS(W)", "W", true},
    {"X", markedText("Orbilux", "Variable"),
     markedText("Orbilux", "Variable der Formel (K und W werden zu X)"), "X^2", "X"},
    {"P", markedText("Orbilux", "Variable"),
     markedText("Orbilux", "Parameter P aus dem Feld „Parameter P“"), "SIN(K+P)", "P"},
    {"Q", markedText("Orbilux", "Variable"),
     markedText("Orbilux", "Modul Q der elliptischen Funktionen (hier 0)"), "Q+K", "Q"},
    {"R", markedText("Orbilux", "Variable"), markedText("Orbilux", "Variable R (hier 0)"), "R+K",
     "R"},
    {"K1", markedText("Orbilux", "Variable"),
     markedText(
         "Orbilux",
         "Variablen K1 bis K5 (hier 0); nur in Polarkoordinaten, in der Parameterform ist jedes K "
         "der Kurvenparameter"),
     "K1+W", "K1", true},
    {"( )", markedText("Orbilux", "Klammer"), markedText("Orbilux", "runde Klammern"), "2*(K+1)",
     "()"},
    {"[ ]", markedText("Orbilux", "Klammer"),
     markedText("Orbilux", "abrunden auf die nächste ganze Zahl"), "[K]", "[]"},
    {"| |", markedText("Orbilux", "Klammer"), markedText("Orbilux", "Betrag"), "|K|", "||"},
};
}  // namespace

// The result lists the fixed entries first, then operators by byte value, then functions in
// FunctionNames order; each call builds a fresh vector.
std::vector<ReferenceEntry> referenceEntries() {
    std::vector<ReferenceEntry> entries;
    // Null description or example pointers become empty strings instead of being translated or
    // converted.
    const auto add = [&entries](std::string_view name, const char* kind, const char* description,
                                const char* example, std::string inserted, bool polarExample) {
        // A function's or bracket's pair: the cursor goes between the two characters.
        const bool cursorInside = inserted.ends_with(')') || inserted == "[]" || inserted == "||";
        // name, example and inserted are converted from code page 1252, while kind and description
        // go through translate.
        entries.push_back(
            ReferenceEntry{utf8FromCp1252(name), translate("Orbilux", kind),
                           description ? translate("Orbilux", description) : std::string(),
                           example ? utf8FromCp1252(example) : std::string(),
                           utf8FromCp1252(inserted), polarExample, cursorInside});
    };
    for (const Fixed& fixed : FixedEntries)
        add(fixed.name, fixed.kind, fixed.description, fixed.example, fixed.inserted,
            fixed.polarExample);
    // Scans every byte value, so an operator added to OperatorPriority appears without a change
    // here; this relies on the table having 256 entries.
    for (int c = 0; c < 256; ++c) {
        // A priority of zero or less means the byte is not an operator.
        if (OperatorPriority[static_cast<std::size_t>(c)] <= 0) continue;
        // op lives only for this pass; the one-character view of it is used up inside add before
        // the next pass.
        const char op = static_cast<char>(c);
        const auto found = operatorTexts().find(op);
        const bool known = found != operatorTexts().end();
        // An operator without a text here still gets an entry, with its name, kind and the
        // inserted character only.
        add(std::string_view(&op, 1), markedText("Orbilux", "Operator"),
            known ? found->second.description : nullptr, known ? found->second.example : nullptr,
            std::string(1, op), false);
    }
    // Every word of the interpreter's name list, in its order.
    std::string_view names = FunctionNames;
    // Splits on blanks. For "SQR SQRT", the first pass takes "SQR" and leaves "SQRT". The second
    // pass finds no blank, takes the whole rest and empties names, which ends the loop.
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string_view word = names.substr(0, blank);
        names = blank == std::string_view::npos ? std::string_view() : names.substr(blank + 1);
        // The lookup uses the word in code page 1252, the same form as the map's keys.
        const auto found = functionTexts().find(word);
        const bool known = found != functionTexts().end();
        // Every function inserts its name followed by "()", so add always sets cursorInside for
        // it.
        add(word, markedText("Orbilux", "Funktion"), known ? found->second.description : nullptr,
            known ? found->second.example : nullptr, std::string(word) + "()", false);
    }
    return entries;
}

// A substring test over four cells; inserted is not searched. Both sides are case-folded, so "sin"
// finds "SIN".
bool referenceEntryMatches(const ReferenceEntry& entry, std::string_view search) {
    const std::string wanted = caseFolded(trimmed(search));
    // A search of only blanks trims to empty and so matches every entry.
    if (wanted.empty()) return true;
    for (const std::string* cell : {&entry.name, &entry.kind, &entry.description, &entry.example})
        if (caseFolded(*cell).find(wanted) != std::string::npos) return true;
    return false;
}
