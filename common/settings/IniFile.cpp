#include "IniFile.h"

#include "FileNames.h"
#include "WholeFile.h"

// Byte strings in and out (the code page is converted here); Debian's header
// keeps the template bodies behind SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    if (!QFileInfo::exists(this->path) && !QFileInfo(this->path).isSymLink())
        return;
    const WholeFileRead file = ReadWholeFile(this->path, kMaxSettingsBytes);
    if (!file.ok()) {
        readFailure = file.error;
        return;
    }
    data->ini.LoadData(file.bytes.constData(), std::size_t(file.bytes.size()));
}

TIniFile::~TIniFile() = default;

QString TIniFile::ReadError() const {
    return readFailure.isEmpty() ? QString() : CannotOpenFileMessage(path, readFailure);
}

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
    // A file that could not be read is not replaced: it is not ours to lose.
    if (!readFailure.isEmpty())
        throw EIniFileError(
            QStringLiteral("Unable to write to %1. %2").arg(path, readFailure).toStdString());
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString reason = WriteWholeFile(path, QByteArray::fromStdString(crlf));
    if (!reason.isEmpty())
        throw EIniFileError(
            QStringLiteral("Unable to write to %1. %2").arg(path, reason).toStdString());
}
