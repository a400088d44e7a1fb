#pragma once
// A settings file of the INI kind in the GBK/GB18030 code page. Sections and
// keys are compared without regard to case; values come back as written. The
// whole file is read once; writing keeps every other section and key and
// replaces the file atomically.
#include <QString>

#include <memory>
#include <stdexcept>

class EIniFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TIniFile {
  public:
    // Reads `path` when it exists; a file that cannot be read counts as empty.
    explicit TIniFile(QString path);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const { return path; }
    bool ValueExists(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Writes the file; throws EIniFileError with the path and the reason.
    void UpdateFile();

  private:
    struct Data;
    QString path;
    std::unique_ptr<Data> data;
};
