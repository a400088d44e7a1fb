#pragma once
#include <iosfwd>

// Reads one expression per line, hands each unchanged to one parser component,
// and prints "ok <value> calcerror=<0|1>[ ops=...]", "error <Class> <message>"
// or "fault <Kind>" per line.
int runRawMode(std::istream& in, std::ostream& out, bool showOperations);
