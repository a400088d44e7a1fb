#pragma once
// A settings file of the INI kind in the GBK/GB18030 code page. Sections and
// keys are compared without regard to case; values come back as written. The
// whole file is read once; writing keeps every other section and key and
// replaces the file atomically. Only a regular file of at most
// kMaxSettingsBytes is read or replaced: a pipe would block the start, a
// device would never end, a link to either counts as what it names.
#include <QString>

#include <memory>
#include <stdexcept>

class EIniFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr qint64 kMaxSettingsBytes = qint64(1) << 20;

class TIniFile {
  public:
    // Reads `path` when it exists; a file that cannot be read counts as empty
    // and gives ReadError().
    explicit TIniFile(QString path);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const { return path; }
    // Why an existing file was not read: "Cannot open file "%s". %s" with the
    // reason (not a regular file, too large, the system's reason); empty when
    // it was read or does not exist.
    QString ReadError() const;
    bool ValueExists(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Writes the file; throws EIniFileError with the path and the reason.
    void UpdateFile();

  private:
    struct Data;
    QString path;
    QString readFailure; // the reason an existing file was not read
    std::unique_ptr<Data> data;
};
