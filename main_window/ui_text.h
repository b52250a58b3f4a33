#pragma once
// User-visible text outside a QObject goes through Qt's translation system in the context
// "Orbilux"; the German text is the source (lupdate: -tr-function-alias translate+=uiText).

#include <QCoreApplication>
#include <QString>

inline QString uiText(const char* german) { return QCoreApplication::translate("Orbilux", german); }
