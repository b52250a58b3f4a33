/*
 * Builds the rows of the function reference in three passes: the fixed constants, variables and
 * brackets first, then one row for each operator byte the interpreter gives a positive priority,
 * then one row for each word of the interpreter's function name list. Descriptions and examples
 * are looked up by name in two static maps. A name with no map entry still gets a row, with an
 * empty description and example. Descriptions and kinds are marked with QT_TRANSLATE_NOOP under
 * the "Orbilux" context and translated only when referenceEntries runs, so the language loaded at
 * that moment decides. Names, examples and inserted texts pass through fromCp1252 and are never
 * translated.
 */
#include "desktop/window/function_reference_entries.h"

#include <QCoreApplication>
#include <map>
#include <string_view>

#include "fktint/function_names.h"
#include "fktint/operator_priority.h"
#include "desktop/canvas/cp1252.h"

namespace {

// A description, which is marked for translation, paired with an example formula, which stays as
// typed.
struct Text {
    const char* description;
    const char* example;
};

// Descriptions by name; QT_TRANSLATE_NOOP marks them for translation where they stand, they are
// translated where they are used.
const std::map<std::string_view, Text>& functionTexts() {
    // Built once on the first call and kept for the whole run; the string_view keys point at
    // string literals, so they stay valid. A lookup is an exact, case-sensitive match against the
    // upper-case words of FunctionNames.
    static const std::map<std::string_view, Text> texts{
        {"SQR", {QT_TRANSLATE_NOOP("Orbilux", "Quadrat t²"), "SQR(K)"}},
        {"SQRT", {QT_TRANSLATE_NOOP("Orbilux", "Quadratwurzel √t (t < 0: 0)"), "SQRT(K+4)"}},
        {"WURZEL", {QT_TRANSLATE_NOOP("Orbilux", "Quadratwurzel √t, wie SQRT"), "WURZEL(K+4)"}},
        {"WURZEL3",
         {QT_TRANSLATE_NOOP("Orbilux", "Kubikwurzel mit dem Vorzeichen von t"), "WURZEL3(K)"}},
        {"W3", {QT_TRANSLATE_NOOP("Orbilux", "Kubikwurzel, wie WURZEL3"), "W3(K)"}},
        {"WURZEL4", {QT_TRANSLATE_NOOP("Orbilux", "vierte Wurzel (t < 0: 0)"), "WURZEL4(K+4)"}},
        {"W4", {QT_TRANSLATE_NOOP("Orbilux", "vierte Wurzel, wie WURZEL4"), "W4(K+4)"}},
        {"WP", {QT_TRANSLATE_NOOP("Orbilux", "P-te Wurzel von t"), "WP(K+4)"}},
        {"EXP",
         {QT_TRANSLATE_NOOP("Orbilux", "Exponentialfunktion eᵗ (t begrenzt auf ±50)"), "EXP(K/2)"}},
        {"EHOCH", {QT_TRANSLATE_NOOP("Orbilux", "Exponentialfunktion eᵗ, wie EXP"), "EHOCH(K/2)"}},
        {"EXPP", {QT_TRANSLATE_NOOP("Orbilux", "P hoch t"), "EXPP(K)"}},
        {"LN", {QT_TRANSLATE_NOOP("Orbilux", "natürlicher Logarithmus"), "LN(K+4)"}},
        {"LG", {QT_TRANSLATE_NOOP("Orbilux", "Zehnerlogarithmus"), "LG(K+4)"}},
        {"LD", {QT_TRANSLATE_NOOP("Orbilux", "Zweierlogarithmus"), "LD(K+4)"}},
        {"LOG", {QT_TRANSLATE_NOOP("Orbilux", "Logarithmus zur Basis P"), "LOG(K+4)"}},
        {"ABS", {QT_TRANSLATE_NOOP("Orbilux", "Betrag |t|"), "ABS(K)"}},
        {"SIN", {QT_TRANSLATE_NOOP("Orbilux", "Sinus (Bogenmaß)"), "SIN(K)"}},
        {"COS", {QT_TRANSLATE_NOOP("Orbilux", "Kosinus (Bogenmaß)"), "COS(K)"}},
        {"TAN", {QT_TRANSLATE_NOOP("Orbilux", "Tangens (Bogenmaß)"), "TAN(K)"}},
        {"COT", {QT_TRANSLATE_NOOP("Orbilux", "Kotangens (Bogenmaß)"), "COT(K)"}},
        {"SEC", {QT_TRANSLATE_NOOP("Orbilux", "Sekans 1/cos t"), "SEC(K)"}},
        {"CSC", {QT_TRANSLATE_NOOP("Orbilux", "Kosekans 1/sin t"), "CSC(K)"}},
        {"SINW", {QT_TRANSLATE_NOOP("Orbilux", "Sinus, t in Grad"), "SINW(90*K)"}},
        {"COSW", {QT_TRANSLATE_NOOP("Orbilux", "Kosinus, t in Grad"), "COSW(90*K)"}},
        {"TANW", {QT_TRANSLATE_NOOP("Orbilux", "Tangens, t in Grad"), "TANW(30*K)"}},
        {"COTW", {QT_TRANSLATE_NOOP("Orbilux", "Kotangens, t in Grad"), "COTW(30*K)"}},
        {"ARCSIN", {QT_TRANSLATE_NOOP("Orbilux", "Arkussinus"), "ARCSIN(K/4)"}},
        {"ARCCOS", {QT_TRANSLATE_NOOP("Orbilux", "Arkuskosinus"), "ARCCOS(K/4)"}},
        {"ARCTAN", {QT_TRANSLATE_NOOP("Orbilux", "Arkustangens"), "ARCTAN(K)"}},
        {"ARCCOT", {QT_TRANSLATE_NOOP("Orbilux", "Arkuskotangens"), "ARCCOT(K)"}},
        {"ARCSEC", {QT_TRANSLATE_NOOP("Orbilux", "Arkussekans (|t| ≥ 1)"), "ARCSEC(K+5)"}},
        {"ARCTANW",
         {QT_TRANSLATE_NOOP("Orbilux", "Winkel in [0, π) mit dem Tangens t"), "ARCTANW(K)"}},
        {"ARCSINW",
         {QT_TRANSLATE_NOOP("Orbilux", "Winkel mit dem Sinus t, negative t gespiegelt (Bogenmaß)"),
          "ARCSINW(K/4)"}},
        {"SINH", {QT_TRANSLATE_NOOP("Orbilux", "Sinus hyperbolicus"), "SINH(K)"}},
        {"COSH", {QT_TRANSLATE_NOOP("Orbilux", "Kosinus hyperbolicus"), "COSH(K)"}},
        {"TANH", {QT_TRANSLATE_NOOP("Orbilux", "Tangens hyperbolicus"), "TANH(K)"}},
        {"ARSINH", {QT_TRANSLATE_NOOP("Orbilux", "Areasinus hyperbolicus"), "ARSINH(K)"}},
        {"ARCOSH",
         {QT_TRANSLATE_NOOP("Orbilux", "Areakosinus hyperbolicus (t ≥ 1)"), "ARCOSH(K+5)"}},
        {"ARTANH",
         {QT_TRANSLATE_NOOP("Orbilux", "Areatangens hyperbolicus (|t| < 1)"), "ARTANH(K/4)"}},
        {"INT",
         {QT_TRANSLATE_NOOP("Orbilux", "größte ganze Zahl ≤ t (Treppe, Punkte nicht verbunden)"),
          "INT(K)"}},
        {"FRAC",
         {QT_TRANSLATE_NOOP("Orbilux", "Nachkommaanteil mit dem Vorzeichen von t"), "FRAC(K)"}},
        {"SGN", {QT_TRANSLATE_NOOP("Orbilux", "Vorzeichen: −1, 0 oder 1"), "SGN(K)"}},
        {"VORZEICHEN", {QT_TRANSLATE_NOOP("Orbilux", "Vorzeichen, wie SGN"), "VORZEICHEN(K)"}},
        {"HEAVISIDE",
         {QT_TRANSLATE_NOOP("Orbilux", "Sprungfunktion: 0, ½ bei 0, 1"), "HEAVISIDE(K)"}},
        {"GAUSS",
         {QT_TRANSLATE_NOOP("Orbilux", "Dichte der Standardnormalverteilung"), "GAUSS(K)"}},
        {"GSUMME",
         {QT_TRANSLATE_NOOP("Orbilux",
                            "Verteilungsfunktion der Standardnormalverteilung (Näherung)"),
          "GSUMME(K)"}},
        {"MCARLO",
         {QT_TRANSLATE_NOOP("Orbilux", "Zufallszahl: bei 0 aus [0, 1), sonst ganz von 0 bis t−1"),
          "MCARLO(0)"}},
        {"GAMMA", {QT_TRANSLATE_NOOP("Orbilux", "Gammafunktion Γ(t)"), "GAMMA(K+4)"}},
        {"GAMMALN",
         {QT_TRANSLATE_NOOP("Orbilux", "Logarithmus der Gammafunktion ln Γ(t)"), "GAMMALN(K+4)"}},
        {"BETA", {QT_TRANSLATE_NOOP("Orbilux", "Betafunktion B(t, P)"), "BETA(K+4)"}},
        {"BESSJ0", {QT_TRANSLATE_NOOP("Orbilux", "Besselfunktion J₀"), "BESSJ0(K)"}},
        {"BESSJ1", {QT_TRANSLATE_NOOP("Orbilux", "Besselfunktion J₁"), "BESSJ1(K)"}},
        {"SI", {QT_TRANSLATE_NOOP("Orbilux", "Integralsinus Si(t)"), "SI(K)"}},
        {"CI", {QT_TRANSLATE_NOOP("Orbilux", "Integralkosinus Ci(t) (t > 0)"), "CI(K+4)"}},
        {"EI", {QT_TRANSLATE_NOOP("Orbilux", "Exponentialintegral Ei(t)"), "EI(K+4)"}},
        {"AI", {QT_TRANSLATE_NOOP("Orbilux", "Airy-Funktion Ai"), "AI(K)"}},
        {"BI", {QT_TRANSLATE_NOOP("Orbilux", "Airy-Funktion Bi"), "BI(K)"}},
        {"SN",
         {QT_TRANSLATE_NOOP("Orbilux", "Jacobische elliptische Funktion sn (Modul Q)"), "SN(K)"}},
        {"CN",
         {QT_TRANSLATE_NOOP("Orbilux", "Jacobische elliptische Funktion cn (Modul Q)"), "CN(K)"}},
        {"DN",
         {QT_TRANSLATE_NOOP("Orbilux", "Jacobische elliptische Funktion dn (Modul Q)"), "DN(K)"}},
        {"EULERPHI",
         {QT_TRANSLATE_NOOP("Orbilux", "Eulersche φ-Funktion einer ganzen Zahl"), "EULERPHI(12)"}},
        {"F1",
         {QT_TRANSLATE_NOOP("Orbilux", "eigene Funktion 1 (Formelspeicher 1, hier leer)"),
          "F1(K)"}},
        {"F2",
         {QT_TRANSLATE_NOOP("Orbilux", "eigene Funktion 2 (Formelspeicher 2, hier leer)"),
          "F2(K)"}},
        {"F3",
         {QT_TRANSLATE_NOOP("Orbilux", "eigene Funktion 3 (Formelspeicher 3, hier leer)"),
          "F3(K)"}},
        {"F4",
         {QT_TRANSLATE_NOOP("Orbilux", "eigene Funktion 4 (Formelspeicher 4, hier leer)"),
          "F4(K)"}},
        {"F5",
         {QT_TRANSLATE_NOOP("Orbilux", "eigene Funktion 5 (Formelspeicher 5, hier leer)"),
          "F5(K)"}},
    };
    return texts;
}

// Keyed by the single char that also serves as the operator's index into OperatorPriority, so an
// operator is found here only under that same byte.
const std::map<char, Text>& operatorTexts() {
    static const std::map<char, Text> texts{
        {'+', {QT_TRANSLATE_NOOP("Orbilux", "Summe"), "K+1"}},
        {'-', {QT_TRANSLATE_NOOP("Orbilux", "Differenz"), "K-1"}},
        {'*', {QT_TRANSLATE_NOOP("Orbilux", "Produkt"), "2*K"}},
        {'\xB7', {QT_TRANSLATE_NOOP("Orbilux", "Produkt, wie *"), "2\xB7K"}},
        {'/', {QT_TRANSLATE_NOOP("Orbilux", "Quotient"), "K/2"}},
        {'^', {QT_TRANSLATE_NOOP("Orbilux", "Potenz (von links: 2^3^2 ist 64)"), "K^2"}},
        {'\\', {QT_TRANSLATE_NOOP("Orbilux", "Wurzel: a\\b ist die b-te Wurzel aus a"), "8\\3"}},
        {'%', {QT_TRANSLATE_NOOP("Orbilux", "Rest der ganzzahligen Division"), "7%3"}},
        {'~', {QT_TRANSLATE_NOOP("Orbilux", "Binomialkoeffizient: a über b"), "5~2"}},
        {'&', {QT_TRANSLATE_NOOP("Orbilux", "arithmetisches Mittel"), "K&1"}},
        {'#', {QT_TRANSLATE_NOOP("Orbilux", "geometrisches Mittel"), "4#9"}},
        {'<', {QT_TRANSLATE_NOOP("Orbilux", "Minimum der beiden Werte"), "K<1"}},
        {'>', {QT_TRANSLATE_NOOP("Orbilux", "Maximum der beiden Werte"), "K>1"}},
    };
    return texts;
}

// A row given in full. Kind and description are translated; name, example and inserted go through
// fromCp1252 unchanged.
struct Fixed {
    const char* name;
    const char* kind;
    const char* description;
    const char* example;
    // What a double-click puts into the field; a bracket pair inserts both halves, such as "()"
    // for "( )".
    const char* inserted;
    // Set where the example needs the polar field, because it uses W or K1; it is copied into the
    // entry's polarExample.
    bool polarExample = false;
};

// Constants, variables and brackets the parser reads by their characters.
const Fixed FixedEntries[] = {
    {"PI", QT_TRANSLATE_NOOP("Orbilux", "Konstante"),
     QT_TRANSLATE_NOOP("Orbilux", "Kreiszahl π = 3,14159…"), "2*PI", "PI"},
    {"PHI", QT_TRANSLATE_NOOP("Orbilux", "Konstante"),
     QT_TRANSLATE_NOOP("Orbilux", "goldener Schnitt (1 + √5)/2"), "PHI*K", "PHI"},
    {"\xC9", QT_TRANSLATE_NOOP("Orbilux", "Konstante"),
     QT_TRANSLATE_NOOP("Orbilux", "Eulersche Zahl e = 2,71828…"), "\xC9^K", "\xC9"},
    {"K", QT_TRANSLATE_NOOP("Orbilux", "Variable"),
     QT_TRANSLATE_NOOP("Orbilux", "Kurvenparameter in der Parameterform"), "SIN(K)", "K"},
    {"W", QT_TRANSLATE_NOOP("Orbilux", "Variable"),
     QT_TRANSLATE_NOOP("Orbilux", "Winkel in Polarkoordinaten"), "2*COS(W)", "W", true},
    {"X", QT_TRANSLATE_NOOP("Orbilux", "Variable"),
     QT_TRANSLATE_NOOP("Orbilux", "Variable der Formel (K und W werden zu X)"), "X^2", "X"},
    {"P", QT_TRANSLATE_NOOP("Orbilux", "Variable"),
     QT_TRANSLATE_NOOP("Orbilux", "Parameter P aus dem Feld „Parameter P“"), "SIN(K+P)", "P"},
    {"Q", QT_TRANSLATE_NOOP("Orbilux", "Variable"),
     QT_TRANSLATE_NOOP("Orbilux", "Modul Q der elliptischen Funktionen (hier 0)"), "Q+K", "Q"},
    {"R", QT_TRANSLATE_NOOP("Orbilux", "Variable"),
     QT_TRANSLATE_NOOP("Orbilux", "Variable R (hier 0)"), "R+K", "R"},
    {"K1", QT_TRANSLATE_NOOP("Orbilux", "Variable"),
     QT_TRANSLATE_NOOP(
         "Orbilux",
         "Variablen K1 bis K5 (hier 0); nur in Polarkoordinaten, in der Parameterform ist jedes K "
         "der Kurvenparameter"),
     "K1+W", "K1", true},
    {"( )", QT_TRANSLATE_NOOP("Orbilux", "Klammer"), QT_TRANSLATE_NOOP("Orbilux", "runde Klammern"),
     "2*(K+1)", "()"},
    {"[ ]", QT_TRANSLATE_NOOP("Orbilux", "Klammer"),
     QT_TRANSLATE_NOOP("Orbilux", "abrunden auf die nächste ganze Zahl"), "[K]", "[]"},
    {"| |", QT_TRANSLATE_NOOP("Orbilux", "Klammer"), QT_TRANSLATE_NOOP("Orbilux", "Betrag"), "|K|",
     "||"},
};
}  // namespace

// The rows come in a fixed order: FixedEntries in array order, then operators by rising byte
// value, then functions in name-list order.
QList<ReferenceEntry> referenceEntries() {
    QList<ReferenceEntry> entries;
    for (const Fixed& fixed : FixedEntries)
        entries.append(ReferenceEntry{
            fromCp1252(fixed.name), QCoreApplication::translate("Orbilux", fixed.kind),
            QCoreApplication::translate("Orbilux", fixed.description), fromCp1252(fixed.example),
            fromCp1252(fixed.inserted), fixed.polarExample});
    // Every byte value is tried, so OperatorPriority must have at least 256 entries.
    for (int c = 0; c < 256; ++c) {
        // Only a priority above zero makes a byte an operator; zero or a negative value skips it,
        // even when operatorTexts has text for it.
        if (OperatorPriority[static_cast<std::size_t>(c)] <= 0) continue;
        // The map keys go through the same int-to-char conversion, so bytes above 127 match their
        // keys too.
        const char op = static_cast<char>(c);
        // The map is the same static object on every call, so comparing against a second call's
        // end() is valid.
        const auto found = operatorTexts().find(op);
        // The one-byte view over op is used only within this iteration. The resulting name also
        // serves as the inserted text, so a double-click adds just the operator.
        const QString name = fromCp1252(std::string_view(&op, 1));
        entries.append(ReferenceEntry{
            name, QCoreApplication::translate("Orbilux", "Operator"),
            found != operatorTexts().end()
                ? QCoreApplication::translate("Orbilux", found->second.description)
                : QString(),
            found != operatorTexts().end() ? fromCp1252(found->second.example) : QString(), name});
    }
    // Every word of the interpreter's name list, in its order.
    std::string_view names = FunctionNames;
    // The list is split at each single blank. Example: with "SIN COS", the first pass finds the
    // blank at 3, takes "SIN" and leaves "COS"; the second pass finds no blank, takes all of "COS"
    // and leaves an empty view, which ends the loop. A trailing blank therefore adds no empty
    // word.
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string_view word = names.substr(0, blank);
        // When no blank is left, the word just taken is the last one, and clearing the view ends
        // the loop.
        names = blank == std::string_view::npos ? std::string_view() : names.substr(blank + 1);
        const auto found = functionTexts().find(word);
        const QString name = fromCp1252(word);
        // A function inserts its name followed by "()".
        entries.append(ReferenceEntry{
            name, QCoreApplication::translate("Orbilux", "Funktion"),
            found != functionTexts().end()
                ? QCoreApplication::translate("Orbilux", found->second.description)
                : QString(),
            found != functionTexts().end() ? fromCp1252(found->second.example) : QString(),
            name + QStringLiteral("()")});
    }
    return entries;
}
