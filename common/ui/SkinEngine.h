#pragma once
// The program's skins: a ".skn" file is a Qt style sheet (UTF-8) that applies
// to every window of the program. Fields that keep colours of their own (see
// SetOwnColors) keep them under every skin.
//
// A skin is checked before it is applied: the skin file must be a regular file
// of at most kMaxSkinBytes, and every url() it holds must name a regular file
// (a resource, or a path as the style sheet reads it): a pipe or a device
// named there would block or never end every time the windows are drawn.
#include <QString>
#include <QStringList>

inline constexpr qint64 kMaxSkinBytes = qint64(1) << 20;

// The url() references of a style sheet, in order, without quotes.
QStringList SkinReferences(const QString& styleSheet);

// Loads the skin file and applies it to the whole program. On a refusal the
// program falls back to no skin and the result is the message to show:
// "界面文件“<path>”无法使用：<reason>". Empty when the skin is applied.
QString ApplySkinFile(const QString& path);
