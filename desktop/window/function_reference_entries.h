#pragma once
// What the function reference lists: every function, operator, constant, variable and bracket
// the interpreter knows, each with a short German description and an example. The functions
// and operators are taken from the interpreter's own tables (FunctionNames, OperatorPriority),
// so a name added there shows up here, without a description until one is written.

#include <QList>
#include <QString>

struct ReferenceEntry {
    QString name;         // as typed in a formula: "SIN", "PI", "^"
    QString kind;         // "Funktion", "Operator", "Konstante", "Variable", "Klammer"
    QString description;  // empty when none is written (a test forbids that)
    QString example;      // a formula in K (in W where polarExample), as the curve fields take it
    QString inserted;     // what a double-click puts into the formula field: "SIN()", "PI"
    bool polarExample = false;
};

QList<ReferenceEntry> referenceEntries();
