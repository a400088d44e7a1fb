// The main window's settings file: placement, the editor's colours and font,
// the skin, the decimals and the auto-copy switch.
#include "AppInfo.h"
#include "ClampingSpinBox.h"
#include "IniFile.h"
#include "PlainRichEdit.h"
#include "SettingsValueForms.h"
#include "TextRules.h"
#include "U_Main.h"
#include "UiServices.h"
#include "WindowParts.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <algorithm>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

const QString kSection = QStringLiteral("qhCalc");

} // namespace

void TfrmMain::LoadSettings() {
    if (Context.settingsFile.isEmpty())
        return;
    if (!QFileInfo::exists(Context.settingsFile)) {
        if (!mmiRootSkin->actions().isEmpty())
            SkinMenuItemClick(mmiRootSkin->actions().first());
        return;
    }
    const TIniFile ini(Context.settingsFile);
    // A file that is not a regular one (a pipe, a device) or too large is not
    // read: the warning, then every key at its default.
    if (!ini.ReadError().isEmpty())
        platform::ui().messageBox(this, kAppTitle, SettingsReadFailure(ini.ReadError()),
                                  MsgIcon::Warning, MsgButtons::Ok);
    const auto read = [&](const char* key, const char* defaultValue) {
        return ini.ReadString(kSection, QLatin1String(key), QLatin1String(defaultValue));
    };
    // A key of its own that the program never writes: the documents' key.
    // An empty key would write every line as nothing: it is refused, and the
    // default key stays.
    if (ini.ValueExists(kSection, QStringLiteral("DocumentKey"))) {
        const QString key = ini.ReadString(kSection, QStringLiteral("DocumentKey"), {});
        if (key.isEmpty())
            platform::ui().messageBox(
                this, kAppTitle,
                SettingsReadFailure(QStringLiteral("[qhCalc] DocumentKey 为空,不能加密文件,"
                                                   "已使用默认密钥")),
                MsgIcon::Warning, MsgButtons::Ok);
        else
            DocumentKey = key.toStdString();
    }
    try {
        // The placement is read also for a maximized window: it is where the
        // window returns when it is restored.
        const bool maximized = read("MainFormWindowState", "wsNormal") == kWindowStateMaximized;
        const int left = StrToInt(read("MainFormLeft", "10"));
        const int top = StrToInt(read("MainFormTop", "10"));
        const int width = StrToInt(read("MainFormWidth", "640")) - kStoredWidthOffset;
        const int height = StrToInt(read("MainFormHeight", "480")) - kStoredHeightOffset;
        PlaceMainWindow(*this, QRect(left, top, width, height), maximized);
        // Colours never fail to read; a failing size or style leaves what came
        // before it applied.
        SetOwnColors(*retText, HexTextToColor(read("BgColor", "E7EFFF")),
                     HexTextToColor(read("FontColor", "0000A0")));
        QFont font = retText->font();
        font.setPointSize(
            std::clamp(StrToInt(read("FontSize", "14")), kSmallestFontSize, kLargestFontSize));
        font.setFamily(read("FontName", "MS Sans Serif"));
        retText->setFont(font);
        TextToFontStyle(read("FontStyle", "1"), font);
        retText->setFont(font);
        FormSkin = read("FormSkin", "");
        if (!FormSkin.isEmpty())
            for (QAction* item : mmiRootSkin->actions())
                if (TrimBlanks(item->text()).startsWith(FormSkin))
                    SkinMenuItemClick(item);
        setXsws->setValue(StrToInt(read("Decimals", "2")));
        chkAutoCopy->setChecked(read("AutoCopy", "1") == QLatin1String("1"));
    } catch (const ESettingsValueError& error) {
        platform::ui().messageBox(this, kAppTitle,
                                  SettingsReadFailure(QString::fromUtf8(error.what())),
                                  MsgIcon::Warning, MsgButtons::Ok);
    }
}

void TfrmMain::SaveSettings() {
    if (Context.settingsFile.isEmpty())
        return;
    TIniFile ini(Context.settingsFile);
    const auto write = [&](const char* key, const QString& value) {
        ini.WriteString(kSection, QLatin1String(key), value);
    };
    try {
        const bool maximized = isMaximized();
        write("MainFormWindowState", maximized ? kWindowStateMaximized : kWindowStateNormal);
        if (!maximized) {
            write("MainFormLeft", QString::number(x()));
            write("MainFormTop", QString::number(y()));
            write("MainFormWidth", QString::number(width() + kStoredWidthOffset));
            write("MainFormHeight", QString::number(height() + kStoredHeightOffset));
        }
        write("BgColor", ColorToHexText(retText->palette().color(QPalette::Base)));
        write("FontColor", ColorToHexText(retText->palette().color(QPalette::Text)));
        // The design font is sized in pixels; the file keeps points.
        write("FontSize", QString::number(QFontInfo(retText->font()).pointSize()));
        write("FontName", retText->font().family());
        write("FontStyle", FontStyleToText(retText->font()));
        write("FormSkin", FormSkin);
        write("Decimals", QString::number(setXsws->shownValue()));
        write("AutoCopy", chkAutoCopy->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        ini.UpdateFile();
    } catch (const EIniFileError& error) {
        platform::ui().messageBox(this, kAppTitle,
                                  SettingsWriteFailure(QString::fromUtf8(error.what())),
                                  MsgIcon::Warning, MsgButtons::Ok);
    }
}
