#pragma once
// The command line's front end: `orbilux --export FILE.png|FILE.svg|FILE.pdf [options]` and the
// rest (app/command_options.h reads the options and puts them into a scene). Here the scene
// file is read, the scene is drawn without a screen and the files are written.

#include <QStringList>

class QTextStream;

// True when the program was started with options of its own (they begin with "--").
bool wantsCommandLine(int argc, char** argv);

// Runs the command line (program name and `--lang` not included); the exit code: 0 done, 2 bad
// option or value (nothing written), 1 the file could not be written. What the window would say
// about the scene's formula fields goes to err as well; the picture is written all the same.
int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);
