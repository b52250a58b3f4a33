#pragma once
// Qt's own texts (the buttons and labels of its dialogs) in German, from Qt's translations.

class QCoreApplication;

// True when Qt's German translations were found and installed.
bool installGermanQtTranslations(QCoreApplication& application);
