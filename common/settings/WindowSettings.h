#pragma once
// A main window's settings file as one record and a list of keys. Both
// editions keep their windows through here: each lists its keys in the order it
// writes them, the window keys of WindowKeys() first and then its own rows
// (decimals, options, skin), and fills or applies one WindowSettings.
//
// Reading applies the keys in their order to a record the window filled with
// its current state, and stops at the first value that cannot be read: the
// keys before it stay applied, the later ones keep the window's state. A file
// that could not be read counts as empty, so every key takes its default.
// Writing sets every key in order, except that a maximized window leaves out
// the four placement keys: the placement of an earlier run stays, and is where
// the window returns when it is restored.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class TIniFile;

// What a main window keeps between runs. The window's text area (the full
// edition's editor, the lite edition's history) gives the colours and font.
struct WindowSettings {
    bool maximized = false;
    QRect placement; // left and top of the frame, width and height of the window
    QColor background;
    QColor text;
    QFont font; // family, point size and the four styles
    int decimals = 2;
    bool autoCopy = true;
    QString skin; // full edition: the first two characters of the chosen skin's caption
    // The lite edition's other options.
    bool clearInputAndResult = false;
    bool autoAdd = true;
    bool filtrateComma = false;
    bool keepSpace = false;
};

// One key of the file: its name, the text a missing key reads as, how its text
// goes into the record (throwing ESettingsValueError when it cannot be read)
// and what text the record gives it.
struct SettingsKey {
    const char* name;
    QString missing;
    std::function<void(const QString& value, WindowSettings& settings)> read;
    std::function<QString(const WindowSettings& settings)> write;
    bool placement = false; // not written for a maximized window
};
using SettingsKeys = std::vector<SettingsKey>;

// The keys every main window writes first: its state and placement, then the
// colours and font of its text area. A missing size gives a window of
// 640 x 480 pixels at 10, 10.
SettingsKeys WindowKeys();
// "Decimals": the number of decimals, as written.
SettingsKey DecimalsKey();
// An option as "1" or "0"; it is on exactly when its value is "1", and a
// missing key turns it on.
SettingsKey OptionKey(const char* name, bool WindowSettings::*option);
// A text kept as it stands; a missing key is the empty text.
SettingsKey TextKey(const char* name, QString WindowSettings::*text);

// The font's size in points as the file keeps it: its own point size, or for
// a font sized in pixels the points that give it back that size on this screen.
int FontPointSize(const QFont& font);

// Applies the file's keys of `section` to `settings` in their order; returns
// the message to show (the file's reading error, or the error's own message of
// the first value that cannot be read), else the empty text.
QString ReadWindowSettings(const TIniFile& ini, const QString& section, const SettingsKeys& keys,
                           WindowSettings& settings);
void WriteWindowSettings(TIniFile& ini, const QString& section, const SettingsKeys& keys,
                         const WindowSettings& settings);
