#pragma once
// The program's name, version and maker's details: captions of both editions,
// the about and donation windows and the main window's menus use them.
#include <QString>

#include <vector>

// Application title: the caption of the programs' message boxes.
inline const QString kAppTitle = QStringLiteral("青禾计算器");
inline const QString kAppVersion = QStringLiteral("v6.6");

// The licence the programs are released under (the file LICENSE; SPDX name).
inline const QString kLicense = QStringLiteral("MIT");
inline const QString kCopyrightNotice = QStringLiteral("Copyright (c) 2026 the qhCalc authors");

// The main window's caption: title and version.
inline QString AppCaption() {
    return kAppTitle + QLatin1Char(' ') + kAppVersion;
}

namespace MakerInfo {
inline const QString kAuthor = QStringLiteral("青禾开发组");
inline const QString kEmail = QStringLiteral("qh@qinghe-calc.example.org");
inline const QString kWebsiteHost = QStringLiteral("www.qinghe-calc.example.org");
inline const QString kWebsiteName = QStringLiteral("青禾软件园");
inline const QString kWebsiteUrl = QStringLiteral("https://www.qinghe-calc.example.org/");
inline const QString kDonateUrl = QStringLiteral("https://www.qinghe-calc.example.org/donate.html");
} // namespace MakerInfo

// Entries both programs append after a separator to their window menu; they
// only show the program's details, and choosing one does nothing.
struct WindowMenuEntry {
    int commandId;
    QString text;
};

inline const std::vector<WindowMenuEntry>& WindowMenuEntries() {
    static const std::vector<WindowMenuEntry> entries = {
        {901, QStringLiteral("软件：") + kAppTitle},
        {902, QStringLiteral("版本：") + kAppVersion},
        {903, QStringLiteral("作者：") + MakerInfo::kAuthor},
        {904, QStringLiteral("网站：") + MakerInfo::kWebsiteHost},
        {905, QStringLiteral("邮件：") + MakerInfo::kEmail},
    };
    return entries;
}
