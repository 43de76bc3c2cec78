#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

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
        default: return "Das System meldet: " + qt_error_string(error);
    }
}

[[noreturn]] void fail(const QString& name, const char* action, const QString& why) {
    throw FileError(("Die Datei\n" + name + "\nkann nicht " + action + " werden:\n" + why).toStdString());
}

void open(QFile& file, QIODevice::OpenMode mode, const char* action) {
    // A pipe or a device could block for ever, or be replaced by a file.
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) {
        fail(file.fileName(), action, "Sie ist keine gewöhnliche Datei.");
    }
    if (!file.open(mode | QIODevice::Unbuffered)) {
        fail(file.fileName(), action, reason(errno));
    }
}

bool write_all(QFile& file, std::string_view bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(bytes.data(), size) == size && file.flush() && fsync(file.handle()) == 0;
}

}  // namespace

std::string read_file(const QString& name, std::size_t most) {
    QFile file(name);
    open(file, QIODevice::ReadOnly, reading);
    std::string bytes(std::min(most, static_cast<std::size_t>(file.size())), '\0');
    const qint64 size = file.read(bytes.data(), static_cast<qint64>(bytes.size()));
    if (size < 0) {
        fail(name, reading, reason(errno));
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
    QFile old(name);
    if (old.exists()) {
        // Renaming would not ask for the right to write it.
        open(old, QIODevice::Append, writing);
    }
    // QSaveFile would lengthen the name, which fails for the longest ones.
    const QFileInfo target(old.isOpen() ? QFileInfo(name).canonicalFilePath() : name);
    QFile draft(
        target.dir().filePath(".lumarith-" + QString::number(QRandomGenerator::global()->generate64())));
    if (!draft.open(QIODevice::NewOnly | QIODevice::Unbuffered)) {
        fail(name, writing, reason(errno));
    }
    if (old.isOpen()) {
        draft.setPermissions(old.permissions());
    }
    if (!write_all(draft, bytes) ||
        std::rename(QFile::encodeName(draft.fileName()), QFile::encodeName(target.filePath())) != 0) {
        const QString why = reason(errno);
        draft.remove();
        fail(name, writing, why);
    }
}

void append_to_file(const QString& name, std::string_view bytes) {
    QFile file(name);
    open(file, QIODevice::Append, writing);
    const qint64 old_size = file.size();
    if (!write_all(file, bytes)) {
        const QString why = reason(errno);
        file.resize(old_size);
        fail(name, writing, why);
    }
}

void check_temporary_room(std::string_view bytes) {
    QTemporaryFile file;
    if (!file.open() || !write_all(file, bytes)) {
        const QString why = reason(errno);
        fail(file.fileName().isEmpty() ? file.fileTemplate() : file.fileName(), writing, why);
    }
}

}  // namespace lumarith
