#include "platform/files.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <new>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include "core/charset.h"

namespace lumarith {
namespace {

const char* const reading = "gelesen";
const char* const writing = "geschrieben";

/// As many as the system follows before it reports a loop.
constexpr int most_links = 40;
/// How long a save waits for another one that writes the same file.
constexpr auto patience = std::chrono::seconds(10);
constexpr auto pause = std::chrono::milliseconds(10);
/// How often a file that is replaced while it is opened is looked for again.
constexpr int most_tries = 10;
/// Of the reads and writes of a whole file.
constexpr std::size_t chunk = std::size_t{64} << 10U;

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
        case ELOOP: return "Ihre Verweise führen im Kreis.";
        case EISDIR:
        case ENXIO: return "Sie ist keine gewöhnliche Datei.";
        case EWOULDBLOCK: return "Ein anderes Programm schreibt sie gerade.";
        case ENOMEM: return "Der Arbeitsspeicher reicht nicht.";
        default: return "Das System meldet: " + qt_error_string(error);
    }
}

[[noreturn]] void fail(const QString& name, const char* action, const QString& why) {
    throw FileError(("Die Datei\n" + name + "\nkann nicht " + action + " werden:\n" + why).toStdString());
}

/// Closes what it holds.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0 || fd_ == AT_FDCWD; }

private:
    int fd_ = -1;
};

/// A name within a folder that has been found: it stays the same folder while the path to it changes.
struct Place {
    Descriptor folder;
    std::string name;
    /// The folder as the user would name it.
    QString folder_name;
};

std::string encoded(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString decoded(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

std::string read_link(const Place& link) {
    std::string target(PATH_MAX, '\0');
    const ssize_t size = readlinkat(link.folder.get(), link.name.c_str(), target.data(), target.size());
    if (size < 0 || static_cast<std::size_t>(size) == target.size()) {
        return {};
    }
    target.resize(static_cast<std::size_t>(size));
    return target;
}

/// Where `name` leads after its symbolic links. Throws FileError where that is no file, or would be a new one
/// through a link: whoever made the link, the user did not choose where it points.
std::pair<Place, std::optional<struct stat>> locate(const QString& name) {
    std::string path = encoded(name);
    Place place{Descriptor(AT_FDCWD), {}, QDir::currentPath()};
    for (int links = 0;; ++links) {
        const std::size_t slash = path.rfind('/');
        const std::string folder =
            slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
        Place next{Descriptor(openat(place.folder.get(), folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
                   slash == std::string::npos ? path : path.substr(slash + 1),
                   {}};
        struct stat status {};
        const int error =
            !next.folder ? errno
            : next.name.empty()
                ? EISDIR
                : (fstatat(next.folder.get(), next.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? 0
                                                                                                    : errno);
        next.folder_name = QDir::cleanPath(QDir(place.folder_name).filePath(decoded(folder)));
        if (links > 0 && (error == ENOENT || error == ENOTDIR)) {
            fail(name, writing,
                 "Sie ist ein Verweis auf eine Datei, die nicht existiert:\n" +
                     QDir(next.folder_name).filePath(decoded(next.name)));
        }
        if (error == ENOENT && next.folder) {
            return {std::move(next), std::nullopt};
        }
        if (error != 0) {
            fail(name, writing, reason(error));
        }
        if (!S_ISLNK(status.st_mode)) {
            if (!S_ISREG(status.st_mode)) {
                fail(name, writing, reason(EISDIR));
            }
            return {std::move(next), status};
        }
        path = read_link(next);
        if (links == most_links || path.empty()) {
            fail(name, writing, reason(path.empty() ? ENAMETOOLONG : ELOOP));
        }
        place = std::move(next);
    }
}

/// Waits while another one holds the lock, but not for ever.
bool lock(int fd) {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks is written all the same.
            return true;
        }
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
    return true;
}

/// A file that exists, opened and locked for writing.
struct Target {
    Place place;
    Descriptor file;
    struct stat status {};
    bool readable = false;
};

/// The file that `name` leads to, locked. If it does not exist, only the place where it would be.
Target open_target(const QString& name, int flags) {
    for (int tries = 1;; ++tries) {
        auto [place, status] = locate(name);
        if (!status) {
            return {std::move(place)};
        }
        // Not to block on a pipe that has taken the file's place meanwhile, nor to follow a link.
        const int always = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags;
        Descriptor file(openat(place.folder.get(), place.name.c_str(), O_RDWR | always));
        Target target{std::move(place), std::move(file)};
        target.readable = static_cast<bool>(target.file);
        if (!target.file && errno == EACCES) {
            target.file =
                Descriptor(openat(target.place.folder.get(), target.place.name.c_str(), O_WRONLY | always));
        }
        if (!target.file) {
            if ((errno == ELOOP || errno == ENOENT) && tries < most_tries) {
                continue;
            }
            fail(name, writing, reason(errno));
        }
        if (!lock(target.file.get())) {
            fail(name, writing, reason(EWOULDBLOCK));
        }
        // Another one may have replaced the file while this one waited for the lock.
        struct stat now {};
        if (fstat(target.file.get(), &target.status) != 0 || !S_ISREG(target.status.st_mode)) {
            fail(name, writing, reason(EISDIR));
        }
        const bool still_there =
            fstatat(target.place.folder.get(), target.place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_dev == target.status.st_dev && now.st_ino == target.status.st_ino;
        if (still_there || tries == most_tries) {
            return target;
        }
    }
}

/// Writes all, however often the system takes only a part. Counts what it wrote in `written`.
bool write_all(int fd, std::string_view bytes, std::size_t& written, std::optional<off_t> at = std::nullopt) {
    written = 0;
    while (written < bytes.size()) {
        const char* const from = bytes.data() + written;
        const std::size_t size = bytes.size() - written;
        const ssize_t done =
            at ? pwrite(fd, from, size, *at + static_cast<off_t>(written)) : write(fd, from, size);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(done);
    }
    return true;
}

/// Replaces the content of `to` with the first `size` bytes of `from`.
bool copy_content(int from, int to, off_t size) {
    std::string buffer(chunk, '\0');
    for (off_t at = 0; at < size;) {
        const ssize_t read = pread(from, buffer.data(), std::min<off_t>(size - at, chunk), at);
        std::size_t written = 0;
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0 || !write_all(to, std::string_view(buffer.data(), read), written, at)) {
            return false;
        }
        at += read;
    }
    return ftruncate(to, size) == 0 && fsync(to) == 0;
}

/// A new hidden file beside the target. It is removed with this, unless it has taken the target's place or
/// is kept.
class Draft {
public:
    Draft(const Place& place, const QString& name) : place_(place) {
        name_ = ".lumarith-" + std::to_string(QRandomGenerator::global()->generate64());
        file_ = Descriptor(openat(place.folder.get(), name_.c_str(),
                                  O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file_) {
            fail(name, writing, reason(errno));
        }
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        if (!name_.empty()) {
            unlinkat(place_.folder.get(), name_.c_str(), 0);
        }
    }

    int get() const { return file_.get(); }
    QString shown_name() const { return QDir(place_.folder_name).filePath(decoded(name_)); }

    bool rename() {
        if (fsync(file_.get()) != 0 ||
            renameat(place_.folder.get(), name_.c_str(), place_.folder.get(), place_.name.c_str()) != 0) {
            return false;
        }
        name_.clear();
        return true;
    }
    void keep() { name_.clear(); }

private:
    const Place& place_;
    std::string name_;
    Descriptor file_;
};

/// Gives the draft the owner, group and rights of the file, if the user may. A file of other names must stay,
/// or they would keep the old content.
bool takes_over(const Draft& draft, const struct stat& file) {
    struct stat own {};
    if (file.st_nlink > 1 || fstat(draft.get(), &own) != 0) {
        return false;
    }
    if ((own.st_uid != file.st_uid || own.st_gid != file.st_gid) &&
        fchown(draft.get(), file.st_uid, file.st_gid) != 0) {
        return false;
    }
    return fchmod(draft.get(), file.st_mode & 07777) == 0;
}

/// As an editor does, with a copy of the old content in the draft until the new one is written.
void write_in_place(const QString& name, const Target& target, Draft& draft, std::string_view bytes) {
    const off_t old_size = target.status.st_size;
    const int file = target.file.get();
    if (!target.readable) {
        fail(name, writing, reason(EACCES));
    }
    if (!copy_content(file, draft.get(), old_size)) {
        fail(name, writing, reason(errno));
    }
    std::size_t written = 0;
    if (write_all(file, bytes, written, 0) && ftruncate(file, static_cast<off_t>(bytes.size())) == 0 &&
        fsync(file) == 0) {
        return;
    }
    const QString why = reason(errno);
    if (copy_content(draft.get(), file, old_size)) {
        fail(name, writing, why);
    }
    draft.keep();
    fail(name, writing, why + "\nIhr alter Inhalt steht in\n" + draft.shown_name());
}

/// Whether the last line of the file has no end. A file that cannot be read is taken to have one.
bool ends_open(const Target& target) {
    char last = '\n';
    return target.readable && target.status.st_size > 0 &&
           pread(target.file.get(), &last, 1, target.status.st_size - 1) == 1 && last != '\n';
}

void open(QFile& file, QIODevice::OpenMode mode, const char* action) {
    // A pipe or a device could block for ever, or be replaced by a file.
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) {
        fail(file.fileName(), action, reason(EISDIR));
    }
    if (!file.open(mode | QIODevice::Unbuffered)) {
        fail(file.fileName(), action, reason(errno));
    }
}

}  // namespace

std::string read_file(const QString& name, std::size_t most) {
    QFile file(name);
    open(file, QIODevice::ReadOnly, reading);
    try {
        std::string bytes(std::min(most, static_cast<std::size_t>(file.size())), '\0');
        const qint64 size = file.read(bytes.data(), static_cast<qint64>(bytes.size()));
        if (size < 0) {
            fail(name, reading, reason(errno));
        }
        bytes.resize(static_cast<std::size_t>(size));
        return bytes;
    } catch (const std::bad_alloc&) {
        fail(name, reading, reason(ENOMEM));
    }
}

std::optional<std::string> try_read_file(const QString& name, std::size_t most) {
    try {
        return read_file(name, most);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void replace_file(const QString& name, std::string_view bytes) {
    const Target target = open_target(name, 0);
    Draft draft(target.place, name);
    std::size_t written = 0;
    if (target.file && !takes_over(draft, target.status)) {
        write_in_place(name, target, draft, bytes);
    } else if (!write_all(draft.get(), bytes, written) || !draft.rename()) {
        fail(name, writing, reason(errno));
    }
}

void append_to_file(const QString& name, std::string_view bytes) {
    const Target target = open_target(name, O_APPEND);
    if (!target.file) {
        // It has gone since the user was asked.
        replace_file(name, bytes);
        return;
    }
    const int file = target.file.get();
    const std::string all = (ends_open(target) ? "\r\n" : "") + std::string(bytes);
    std::size_t written = 0;
    if (write_all(file, all, written) && fsync(file) == 0) {
        return;
    }
    const QString why = reason(errno);
    // Only if nothing has come after it: another program may append without waiting for the lock.
    const off_t end = lseek(file, 0, SEEK_CUR);
    struct stat now {};
    if (written == 0 || (fstat(file, &now) == 0 && now.st_size == end &&
                         ftruncate(file, end - static_cast<off_t>(written)) == 0)) {
        fail(name, writing, why);
    }
    fail(name, writing, why + "\nEin Teil davon steht schon in der Datei.");
}

void check_temporary_room(std::string_view bytes) {
    QTemporaryFile file;
    const auto size = static_cast<qint64>(bytes.size());
    if (!file.open() || file.write(bytes.data(), size) != size || !file.flush() ||
        fsync(file.handle()) != 0) {
        const QString why = reason(errno);
        fail(file.fileName().isEmpty() ? file.fileTemplate() : file.fileName(), writing, why);
    }
}

FileLines::FileLines(const QString& name, std::size_t most_bytes, std::size_t most_lines,
                     const std::function<void(std::string_view)>& each)
    : file_(std::make_unique<QFile>(name)) {
    open(*file_, QIODevice::ReadOnly, reading);
    try {
        std::string buffer(chunk, '\0');
        // The start of the line that is being read, as much of it as can be shown and one byte more.
        std::string head;
        bool in_line = false;
        while (static_cast<std::size_t>(end_) < most_bytes && (in_line || size_ < most_lines)) {
            const auto wanted = std::min(chunk, most_bytes - static_cast<std::size_t>(end_));
            const qint64 size = file_->read(buffer.data(), static_cast<qint64>(wanted));
            if (size < 0) {
                fail(name, reading, reason(errno));
            }
            if (size == 0) {
                break;
            }
            std::string_view rest(buffer.data(), size);
            while (!rest.empty() && (in_line || size_ < most_lines)) {
                if (!in_line) {
                    const std::int64_t start = end_ + size - static_cast<qint64>(rest.size());
                    if (marks_.empty() || size_ - marks_.back().line == lines_per_mark ||
                        start - marks_.back().at >= bytes_per_mark) {
                        marks_.push_back({start, size_});
                    }
                    ++size_;
                    head.clear();
                    in_line = true;
                }
                const std::size_t line_end = rest.find('\n');
                head += rest.substr(0, std::min(line_end, max_line_length + 1 - head.size()));
                if (line_end == std::string_view::npos) {
                    rest = {};
                } else {
                    each(first_line(head));
                    in_line = false;
                    rest.remove_prefix(line_end + 1);
                }
            }
            end_ += size - static_cast<qint64>(rest.size());
        }
        if (in_line) {
            each(first_line(head));
        }
    } catch (const std::bad_alloc&) {
        fail(name, reading, reason(ENOMEM));
    }
    cut_ = static_cast<std::size_t>(end_) >= most_bytes || size_ >= most_lines;
}

FileLines::FileLines(FileLines&&) noexcept = default;
FileLines& FileLines::operator=(FileLines&&) noexcept = default;
FileLines::~FileLines() = default;

std::string FileLines::operator[](std::size_t line) const {
    const auto after =
        std::upper_bound(marks_.begin(), marks_.end(), line,
                         [](std::size_t wanted, const Mark& mark) { return wanted < mark.line; });
    const auto mark = static_cast<std::size_t>(after - marks_.begin()) - 1;
    if (mark != read_mark_) {
        // Every line up to the next mark starts less than that far from this one.
        const std::int64_t at = marks_[mark].at;
        const auto reach = std::min<std::int64_t>(bytes_per_mark + max_line_length + 1, end_ - at);
        read_.resize(static_cast<std::size_t>(reach));
        const qint64 size = file_->seek(at) ? file_->read(read_.data(), reach) : -1;
        read_.resize(static_cast<std::size_t>(std::max<qint64>(size, 0)));
        read_mark_ = mark;
    }
    std::string_view rest = read_;
    for (std::size_t skipped = marks_[mark].line; skipped < line && !rest.empty(); ++skipped) {
        const std::size_t end = rest.find('\n');
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return std::string(first_line(rest));
}

}  // namespace lumarith
