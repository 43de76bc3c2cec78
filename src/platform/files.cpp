#include "platform/files.h"

#include <cerrno>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lumarith {
namespace {

const char* const reading = "gelesen";
const char* const writing = "geschrieben";

/// The system's own words would be in the language of the locale.
QString reason(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return "Die Datei oder ihr Verzeichnis existiert nicht.";
        case EACCES:
        case EPERM: return "Die Berechtigung fehlt.";
        case EROFS: return "Der Datenträger ist schreibgeschützt.";
        case ENOSPC:
        case EDQUOT: return "Der Datenträger ist voll.";
        case EFBIG: return "Die Datei würde zu groß.";
        case ENAMETOOLONG: return "Der Name ist zu lang.";
        default: return {};
    }
}

FileError failure(const QString& name, const char* action, const QString& why) {
    return FileError(("Die Datei\n" + name + "\nkann nicht " + action + " werden:\n" + why).toStdString());
}

/// To be called right after the step that failed.
FileError failure(const QFileDevice& file, const char* action) {
    const QString why = reason(errno);
    return failure(file.fileName(), action, why.isEmpty() ? file.errorString() : why);
}

void open(QFileDevice& file, QIODevice::OpenMode mode, const char* action) {
    // A pipe or a device could block for ever, or be replaced by a file.
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile()) {
        throw failure(file.fileName(), action, "Sie ist keine gewöhnliche Datei.");
    }
    errno = 0;
    // Without a buffer, a full disk shows in the write and not in a flush that nobody checks.
    if (!file.open(mode | QIODevice::Unbuffered)) {
        throw failure(file, action);
    }
}

bool write_all(QFileDevice& file, std::string_view bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(bytes.data(), size) == size && file.flush();
}

}  // namespace

std::string read_file(const QString& name, std::size_t most) {
    QFile file(name);
    open(file, QIODevice::ReadOnly, reading);
    std::string bytes(std::min(most, static_cast<std::size_t>(file.size())), '\0');
    const qint64 size = file.read(bytes.data(), static_cast<qint64>(bytes.size()));
    if (size < 0) {
        throw failure(file, reading);
    }
    bytes.resize(static_cast<std::size_t>(size));
    return bytes;
}

std::optional<std::string> try_read_file(const QString& name, std::size_t most) {
    try {
        return read_file(name, most);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void replace_file(const QString& name, std::string_view bytes) {
    QSaveFile file(name);
    open(file, QIODevice::WriteOnly, writing);
    if (!write_all(file, bytes) || !file.commit()) {
        throw failure(file, writing);
    }
}

void append_to_file(const QString& name, std::string_view bytes) {
    QFile file(name);
    open(file, QIODevice::Append, writing);
    const qint64 old_size = file.size();
    if (!write_all(file, bytes)) {
        const FileError error = failure(file, writing);
        file.resize(old_size);
        throw FileError(error);
    }
}

}  // namespace lumarith
