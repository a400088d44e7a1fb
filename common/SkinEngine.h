#pragma once
// The program's skins: a ".skn" file is a Qt style sheet (UTF-8) that applies
// to every window of the program. Fields that keep colours of their own (see
// SetOwnColors) keep them under every skin.
#include <QString>

// Loads the skin file and applies it to the whole program; false, and nothing
// changed, when the file cannot be read.
bool ApplySkinFile(const QString& path);
