#pragma once
// What both programs set up on the desktop before their first window: Qt's own
// texts in Chinese (standard buttons, font and colour dialogs) and stand-ins for
// the Windows fonts that windows and settings files name.
#include "FontStandIns.h"

#include <span>

class QCoreApplication;

namespace platform {

using FontSubstitute = FontStandIn;

// The Windows families the program uses and the fonts that take their place.
std::span<const FontSubstitute> FontSubstitutes();

// Loads Qt's Chinese translations (installed with Qt) into `app`; false when
// they are not installed, and Qt's texts stay English.
bool InstallChineseTranslations(QCoreApplication& app);

// Registers the stand-ins of FontSubstitutes() with Qt's font matching.
void RegisterFontSubstitutes();

// Whether a display can be opened; when none can, says so in one line on
// standard error for `program` (Qt would abort with a page of plugin errors).
bool DisplayAvailable(const char* program);

// Both of the above; the programs call it right after creating the application.
void SetUpDesktop(QCoreApplication& app);

} // namespace platform
