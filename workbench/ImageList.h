#pragma once
// iltList: the menus' and toolbar's images, addressed by index.
#include <QIcon>

inline constexpr int kImageListCount = 27;

// The image at `index` (0 .. kImageListCount-1); a null icon for any other index.
QIcon iltList(int index);
