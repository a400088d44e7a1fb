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
#include "WindowSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QMenu>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

const QString kSection = QStringLiteral("qhCalc");

// The file's keys in the order they are written: the window keys, the skin,
// the decimals and the auto-copy switch.
const SettingsKeys& MainSettingsKeys() {
    static const SettingsKeys keys = [] {
        SettingsKeys all = WindowKeys();
        all.push_back(TextKey("FormSkin", &WindowSettings::skin));
        all.push_back(DecimalsKey());
        all.push_back(OptionKey("AutoCopy", &WindowSettings::autoCopy));
        return all;
    }();
    return keys;
}

} // namespace

namespace workbench {

void TfrmMain::LoadSettings() {
    if (Context.settingsFile.isEmpty())
        return;
    if (!QFileInfo::exists(Context.settingsFile)) {
        if (!mmiRootSkin->actions().isEmpty())
            SkinMenuItemClick(mmiRootSkin->actions().first());
        return;
    }
    const TIniFile ini(Context.settingsFile);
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
    WindowSettings settings = CurrentSettings();
    const QString error = ReadWindowSettings(ini, kSection, MainSettingsKeys(), settings);
    ApplySettings(settings);
    if (!error.isEmpty())
        platform::ui().messageBox(this, kAppTitle, SettingsReadFailure(error), MsgIcon::Warning,
                                  MsgButtons::Ok);
}

void TfrmMain::SaveSettings() {
    if (Context.settingsFile.isEmpty())
        return;
    try {
        TIniFile ini(Context.settingsFile);
        WriteWindowSettings(ini, kSection, MainSettingsKeys(), CurrentSettings());
        ini.UpdateFile();
    } catch (const EIniFileError& error) {
        platform::ui().messageBox(this, kAppTitle,
                                  SettingsWriteFailure(QString::fromUtf8(error.what())),
                                  MsgIcon::Warning, MsgButtons::Ok);
    }
}

WindowSettings TfrmMain::CurrentSettings() const {
    WindowSettings settings;
    settings.maximized = isMaximized();
    settings.placement = MainWindowPlacement(*this);
    settings.background = retText->palette().color(QPalette::Base);
    settings.text = retText->palette().color(QPalette::Text);
    settings.font = retText->font();
    settings.skin = FormSkin;
    settings.decimals = setXsws->shownValue();
    settings.autoCopy = chkAutoCopy->isChecked();
    return settings;
}

// Colours never fail to read; a failing size or style leaves what came before
// it applied, and the keys after it keep the window's state.
void TfrmMain::ApplySettings(const WindowSettings& settings) {
    PlaceMainWindow(*this, settings.placement, settings.maximized);
    SetOwnColors(*retText, settings.background, settings.text);
    retText->setFont(settings.font);
    FormSkin = settings.skin;
    if (!FormSkin.isEmpty())
        for (QAction* item : mmiRootSkin->actions())
            if (TrimBlanks(item->text()).startsWith(FormSkin))
                SkinMenuItemClick(item);
    setXsws->setValue(settings.decimals);
    chkAutoCopy->setChecked(settings.autoCopy);
}

} // namespace workbench
