#include "main_window/function_reference_entries.h"

#include <QCoreApplication>
#include <map>
#include <string_view>

#include "fktint/function_names.h"
#include "fktint/operator_priority.h"
#include "main_window/cp1252.h"

namespace {

struct Text {
    const char* description;
    const char* example;
};

QString tr(const char* text) { return QCoreApplication::translate("Orbilux", text); }

// Descriptions by name; QT_TRANSLATE_NOOP marks them for translation where they stand.
#define T(text) QT_TRANSLATE_NOOP("Orbilux", text)
const std::map<std::string_view, Text>& functionTexts() {
    static const std::map<std::string_view, Text> texts{
        {"SQR", {T("Quadrat t²"), "SQR(K)"}},
        {"SQRT", {T("Quadratwurzel √t (t < 0: 0)"), "SQRT(K+4)"}},
        {"WURZEL", {T("Quadratwurzel √t, wie SQRT"), "WURZEL(K+4)"}},
        {"WURZEL3", {T("Kubikwurzel mit dem Vorzeichen von t"), "WURZEL3(K)"}},
        {"W3", {T("Kubikwurzel, wie WURZEL3"), "W3(K)"}},
        {"WURZEL4", {T("vierte Wurzel (t < 0: 0)"), "WURZEL4(K+4)"}},
        {"W4", {T("vierte Wurzel, wie WURZEL4"), "W4(K+4)"}},
        {"WP", {T("P-te Wurzel von t"), "WP(K+4)"}},
        {"EXP", {T("Exponentialfunktion eᵗ (t begrenzt auf ±50)"), "EXP(K/2)"}},
        {"EHOCH", {T("Exponentialfunktion eᵗ, wie EXP"), "EHOCH(K/2)"}},
        {"EXPP", {T("P hoch t"), "EXPP(K)"}},
        {"LN", {T("natürlicher Logarithmus"), "LN(K+4)"}},
        {"LG", {T("Zehnerlogarithmus"), "LG(K+4)"}},
        {"LD", {T("Zweierlogarithmus"), "LD(K+4)"}},
        {"LOG", {T("Logarithmus zur Basis P"), "LOG(K+4)"}},
        {"ABS", {T("Betrag |t|"), "ABS(K)"}},
        {"SIN", {T("Sinus (Bogenmaß)"), "SIN(K)"}},
        {"COS", {T("Kosinus (Bogenmaß)"), "COS(K)"}},
        {"TAN", {T("Tangens (Bogenmaß)"), "TAN(K)"}},
        {"COT", {T("Kotangens (Bogenmaß)"), "COT(K)"}},
        {"SEC", {T("Sekans 1/cos t"), "SEC(K)"}},
        {"CSC", {T("Kosekans 1/sin t"), "CSC(K)"}},
        {"SINW", {T("Sinus, t in Grad"), "SINW(90*K)"}},
        {"COSW", {T("Kosinus, t in Grad"), "COSW(90*K)"}},
        {"TANW", {T("Tangens, t in Grad"), "TANW(30*K)"}},
        {"COTW", {T("Kotangens, t in Grad"), "COTW(30*K)"}},
        {"ARCSIN", {T("Arkussinus"), "ARCSIN(K/4)"}},
        {"ARCCOS", {T("Arkuskosinus"), "ARCCOS(K/4)"}},
        {"ARCTAN", {T("Arkustangens"), "ARCTAN(K)"}},
        {"ARCCOT", {T("Arkuskotangens"), "ARCCOT(K)"}},
        {"ARCSEC", {T("Arkussekans (|t| ≥ 1)"), "ARCSEC(K+5)"}},
        {"ARCTANW", {T("Winkel in [0, π) mit dem Tangens t"), "ARCTANW(K)"}},
        {"ARCSINW",
         {T("Winkel mit dem Sinus t, negative t gespiegelt (Bogenmaß)"), "ARCSINW(K/4)"}},
        {"SINH", {T("Sinus hyperbolicus"), "SINH(K)"}},
        {"COSH", {T("Kosinus hyperbolicus"), "COSH(K)"}},
        {"TANH", {T("Tangens hyperbolicus"), "TANH(K)"}},
        {"ARSINH", {T("Areasinus hyperbolicus"), "ARSINH(K)"}},
        {"ARCOSH", {T("Areakosinus hyperbolicus (t ≥ 1)"), "ARCOSH(K+5)"}},
        {"ARTANH", {T("Areatangens hyperbolicus (|t| < 1)"), "ARTANH(K/4)"}},
        {"INT", {T("größte ganze Zahl ≤ t (Treppe, Punkte nicht verbunden)"), "INT(K)"}},
        {"FRAC", {T("Nachkommaanteil mit dem Vorzeichen von t"), "FRAC(K)"}},
        {"SGN", {T("Vorzeichen: −1, 0 oder 1"), "SGN(K)"}},
        {"VORZEICHEN", {T("Vorzeichen, wie SGN"), "VORZEICHEN(K)"}},
        {"HEAVISIDE", {T("Sprungfunktion: 0, ½ bei 0, 1"), "HEAVISIDE(K)"}},
        {"GAUSS", {T("Dichte der Standardnormalverteilung"), "GAUSS(K)"}},
        {"GSUMME", {T("Verteilungsfunktion der Standardnormalverteilung (Näherung)"), "GSUMME(K)"}},
        {"MCARLO", {T("Zufallszahl: bei 0 aus [0, 1), sonst ganz von 0 bis t−1"), "MCARLO(0)"}},
        {"GAMMA", {T("Gammafunktion Γ(t)"), "GAMMA(K+4)"}},
        {"GAMMALN", {T("Logarithmus der Gammafunktion ln Γ(t)"), "GAMMALN(K+4)"}},
        {"BETA", {T("Betafunktion B(t, P)"), "BETA(K+4)"}},
        {"BESSJ0", {T("Besselfunktion J₀"), "BESSJ0(K)"}},
        {"BESSJ1", {T("Besselfunktion J₁"), "BESSJ1(K)"}},
        {"SI", {T("Integralsinus Si(t)"), "SI(K)"}},
        {"CI", {T("Integralkosinus Ci(t) (t > 0)"), "CI(K+4)"}},
        {"EI", {T("Exponentialintegral Ei(t)"), "EI(K+4)"}},
        {"AI", {T("Airy-Funktion Ai"), "AI(K)"}},
        {"BI", {T("Airy-Funktion Bi"), "BI(K)"}},
        {"SN", {T("Jacobische elliptische Funktion sn (Modul Q)"), "SN(K)"}},
        {"CN", {T("Jacobische elliptische Funktion cn (Modul Q)"), "CN(K)"}},
        {"DN", {T("Jacobische elliptische Funktion dn (Modul Q)"), "DN(K)"}},
        {"EULERPHI", {T("Eulersche φ-Funktion einer ganzen Zahl"), "EULERPHI(12)"}},
        {"F1", {T("eigene Funktion 1 (Formelspeicher 1, hier leer)"), "F1(K)"}},
        {"F2", {T("eigene Funktion 2 (Formelspeicher 2, hier leer)"), "F2(K)"}},
        {"F3", {T("eigene Funktion 3 (Formelspeicher 3, hier leer)"), "F3(K)"}},
        {"F4", {T("eigene Funktion 4 (Formelspeicher 4, hier leer)"), "F4(K)"}},
        {"F5", {T("eigene Funktion 5 (Formelspeicher 5, hier leer)"), "F5(K)"}},
    };
    return texts;
}

const std::map<char, Text>& operatorTexts() {
    static const std::map<char, Text> texts{
        {'+', {T("Summe"), "K+1"}},
        {'-', {T("Differenz"), "K-1"}},
        {'*', {T("Produkt"), "2*K"}},
        {'\xB7', {T("Produkt, wie *"), "2\xB7K"}},
        {'/', {T("Quotient"), "K/2"}},
        {'^', {T("Potenz (von links: 2^3^2 ist 64)"), "K^2"}},
        {'\\', {T("Wurzel: a\\b ist die b-te Wurzel aus a"), "8\\3"}},
        {'%', {T("Rest der ganzzahligen Division"), "7%3"}},
        {'~', {T("Binomialkoeffizient: a über b"), "5~2"}},
        {'&', {T("arithmetisches Mittel"), "K&1"}},
        {'#', {T("geometrisches Mittel"), "4#9"}},
        {'<', {T("Minimum der beiden Werte"), "K<1"}},
        {'>', {T("Maximum der beiden Werte"), "K>1"}},
    };
    return texts;
}

struct Fixed {
    const char* name;
    const char* kind;
    const char* description;
    const char* example;
    const char* inserted;
    bool polarExample = false;
};

// Constants, variables and brackets the parser reads by their characters.
const Fixed FixedEntries[] = {
    {"PI", T("Konstante"), T("Kreiszahl π = 3,14159…"), "2*PI", "PI"},
    {"PHI", T("Konstante"), T("goldener Schnitt (1 + √5)/2"), "PHI*K", "PHI"},
    {"\xC9", T("Konstante"), T("Eulersche Zahl e = 2,71828…"), "\xC9^K", "\xC9"},
    {"K", T("Variable"), T("Kurvenparameter in der Parameterform"), "SIN(K)", "K"},
    {"W", T("Variable"), T("Winkel in Polarkoordinaten"), "2*COS(W)", "W", true},
    {"X", T("Variable"), T("Variable der Formel (K und W werden zu X)"), "X^2", "X"},
    {"P", T("Variable"), T("Parameter P aus dem Feld „Parameter P“"), "SIN(K+P)", "P"},
    {"Q", T("Variable"), T("Modul Q der elliptischen Funktionen (hier 0)"), "Q+K", "Q"},
    {"R", T("Variable"), T("Variable R (hier 0)"), "R+K", "R"},
    {"K1", T("Variable"),
     T("Variablen K1 bis K5 (hier 0); nur in Polarkoordinaten, in der Parameterform ist jedes K "
       "der Kurvenparameter"),
     "K1+W", "K1", true},
    {"( )", T("Klammer"), T("runde Klammern"), "2*(K+1)", "()"},
    {"[ ]", T("Klammer"), T("abrunden auf die nächste ganze Zahl"), "[K]", "[]"},
    {"| |", T("Klammer"), T("Betrag"), "|K|", "||"},
};
#undef T

}  // namespace

QList<ReferenceEntry> referenceEntries() {
    QList<ReferenceEntry> entries;
    for (const Fixed& fixed : FixedEntries)
        entries.append(ReferenceEntry{fromCp1252(fixed.name), tr(fixed.kind), tr(fixed.description),
                                      fromCp1252(fixed.example), fromCp1252(fixed.inserted),
                                      fixed.polarExample});
    for (int c = 0; c < 256; ++c) {
        if (OperatorPriority[static_cast<std::size_t>(c)] <= 0) continue;
        const char op = static_cast<char>(c);
        const auto found = operatorTexts().find(op);
        const QString name = fromCp1252(std::string_view(&op, 1));
        entries.append(ReferenceEntry{
            name, tr("Operator"),
            found != operatorTexts().end() ? tr(found->second.description) : QString(),
            found != operatorTexts().end() ? fromCp1252(found->second.example) : QString(), name});
    }
    // Every word of the interpreter's name list, in its order.
    std::string_view names = FunctionNames;
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string_view word = names.substr(0, blank);
        names = blank == std::string_view::npos ? std::string_view() : names.substr(blank + 1);
        const auto found = functionTexts().find(word);
        const QString name = fromCp1252(word);
        entries.append(ReferenceEntry{
            name, tr("Funktion"),
            found != functionTexts().end() ? tr(found->second.description) : QString(),
            found != functionTexts().end() ? fromCp1252(found->second.example) : QString(),
            name + QStringLiteral("()")});
    }
    return entries;
}
