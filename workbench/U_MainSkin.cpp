// The skin menu: one item per skin file; a click applies the skin to the whole
// program and remembers its first two characters for the settings file.
#include "AppInfo.h"
#include "SkinEngine.h"
#include "SkinList.h"
#include "TextRules.h"
#include "U_Main.h"
#include "UiServices.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace workbench {

void TfrmMain::BuildSkinMenu() {
    for (const SkinEntry& skin : ListSkins(Context.skinFolders)) {
        QAction* item = mmiRootSkin->addAction(skin.caption);
        item->setCheckable(true);
        item->setData(int(SkinFiles.size()));
        SkinFiles << skin.path;
        // The menu has already flipped the tick; the click decides it instead.
        connect(item, &QAction::triggered, this, [this, item] {
            item->setChecked(!item->isChecked());
            SkinMenuItemClick(item);
        });
    }
}

void TfrmMain::SkinMenuItemClick(QAction* item) {
    const QString path = SkinFiles.value(item->data().toInt());
    // A skin removed since start-up: its item does nothing.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QString refused = ApplySkinFile(path);
    if (!refused.isEmpty()) {
        // The program is back to no skin, and none is remembered for the next start.
        for (QAction* other : mmiRootSkin->actions())
            other->setChecked(false);
        FormSkin.clear();
        platform::ui().messageBox(this, kAppTitle, refused, platform::MsgIcon::Warning,
                                  platform::MsgButtons::Ok);
        return;
    }
    const QString fileKey = SkinKey(LowerAscii(QFileInfo(path).fileName()));
    for (QAction* other : mmiRootSkin->actions())
        if (SkinKey(other->text()) != fileKey)
            other->setChecked(false);
    item->setChecked(true);
    FormSkin = SkinKey(TrimBlanks(item->text()));
}

} // namespace workbench
