#pragma once
// The skins offered in the skin menu: every ".skn" file under the skin folders,
// sorted without regard to case, each with its menu caption.
#include <QString>
#include <QStringList>
#include <vector>

struct SkinEntry {
    QString path;    // the file to load
    QString caption; // "blue(&B)": the lower-cased name without ".skn", and a letter
};

// The caption of the skin file `fileName` at `position` of the sorted list:
// the accelerator is the character 65 + position (A, B, ... and after Z the
// characters that follow it).
QString SkinCaption(const QString& fileName, int position);

// The entries of the skin files under `folders` (searched with subfolders).
// Files whose name is shorter than 6 bytes in the GBK code page are left out
// but still take their letter.
std::vector<SkinEntry> ListSkins(const QStringList& folders);

// The first two characters of a caption or file name, as the menu matches them.
QString SkinKey(const QString& text);
