#include "IniFile.h"

// Byte strings in and out (the code page is converted here); Debian's header
// keeps the template bodies behind SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

struct TIniFile::Data {
    // Duplicate keys are kept so that the first one wins when reading, as the
    // system's INI access does; a write replaces all of them.
    CSimpleIniA ini{false, true, false}; // SimpleIni's "A" type ignores case
};

namespace {

std::string toFileBytes(const QString& text) {
    QStringEncoder encoder("GB18030");
    return QByteArray(encoder.encode(text)).toStdString();
}

QString fromFileBytes(const char* bytes) {
    QStringDecoder decoder("GB18030");
    return decoder.decode(QByteArrayView(bytes));
}

} // namespace

TIniFile::TIniFile(QString path) : path(std::move(path)), data(std::make_unique<Data>()) {
    data->ini.SetSpaces(false);
    QFile file(this->path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        data->ini.LoadData(bytes.constData(), std::size_t(bytes.size()));
    }
}

TIniFile::~TIniFile() = default;

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    return data->ini.GetValue(toFileBytes(section).c_str(), toFileBytes(key).c_str()) != nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    const char* value = data->ini.GetValue(toFileBytes(section).c_str(), toFileBytes(key).c_str());
    return value ? fromFileBytes(value) : defaultValue;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const std::string s = toFileBytes(section), k = toFileBytes(key), v = toFileBytes(value);
    // Values are single lines: a line break would start a new key.
    std::string line = v.substr(0, v.find_first_of("\r\n"));
    data->ini.SetValue(s.c_str(), k.c_str(), line.c_str(), nullptr, true);
}

void TIniFile::UpdateFile() {
    std::string text;
    if (data->ini.Save(text, false) < 0)
        throw EIniFileError(QStringLiteral("Unable to write to %1").arg(path).toStdString());
    // Line ends as the system's INI files have them.
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n' && (crlf.empty() || crlf.back() != '\r'))
            crlf += '\r';
        crlf += c;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(crlf.data(), qint64(crlf.size())) != qint64(crlf.size()) || !file.commit())
        throw EIniFileError(QStringLiteral("Unable to write to %1. %2")
                                .arg(path, file.errorString())
                                .toStdString());
}
