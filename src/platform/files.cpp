#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include "core/charset.h"

namespace lumarith {
namespace {

const char* const reading = "gelesen";
const char* const writing = "geschrieben";

/// As many as the system follows before it reports a loop.
constexpr int most_links = 40;
/// How long a save waits for another program that has locked the file, in all its tries.
constexpr auto patience = std::chrono::seconds(1);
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
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

std::string encoded(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString decoded(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

/// Empty if `path` is no link.
std::optional<std::string> read_link(const std::string& path) {
    std::string target(PATH_MAX, '\0');
    const ssize_t size = readlink(path.c_str(), target.data(), target.size());
    if (size < 0 || static_cast<std::size_t>(size) == target.size()) {
        return std::nullopt;
    }
    target.resize(static_cast<std::size_t>(size));
    return target;
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
}

/// Called where the system has found nothing under `name`. If that is a link, it is refused with the file
/// where its chain ends: whoever made the link, the user did not choose where a new file would be made.
void refuse_link_to_nothing(const QString& name) {
    std::string path = encoded(QDir::current().absoluteFilePath(name));
    for (int links = 0; links <= most_links; ++links) {
        const auto target = read_link(path);
        if (!target) {
            if (links > 0 && (errno == ENOENT || errno == ENOTDIR)) {
                fail(name, writing,
                     "Sie ist ein Verweis auf eine Datei, die nicht existiert:\n" +
                         QDir::cleanPath(decoded(path)));
            }
            return;
        }
        path = target->starts_with('/') ? *target : folder_of(path) + "/" + *target;
    }
    fail(name, writing, reason(ELOOP));
}

/// A name within a folder that has been found: it stays the same folder while the path to it changes.
struct Place {
    /// Readable where the folder is, so that it can be synced.
    Descriptor folder;
    std::string name;
    /// The folder as the user would name it.
    QString folder_name;
};

Place place_of(const std::string& path) {
    const std::string folder = folder_of(path);
    Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened && errno == EACCES) {
        opened = Descriptor(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    const std::size_t slash = path.rfind('/');
    return {std::move(opened), slash == std::string::npos ? path : path.substr(slash + 1),
            QDir::cleanPath(QDir::current().absoluteFilePath(decoded(folder)))};
}

/// Makes a wait visible, where there is a screen to show it on.
class BusyCursor {
public:
    BusyCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (shown_) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor() {
        if (shown_) {
            QGuiApplication::restoreOverrideCursor();
        }
    }

private:
    bool shown_;
};

/// Waits while another program holds a lock on the file, but only until then. Whoever may read the file may
/// lock it, so that this must not take long.
bool lock(int fd, std::chrono::steady_clock::time_point until) {
    std::optional<BusyCursor> busy;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks is written all the same.
            return true;
        }
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        if (!busy) {
            busy.emplace();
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

/// The file that `name` leads to, locked, where the system finds it: the system follows the links and judges
/// them, as for any other program. If there is no file, only the place where it would be.
Target open_target(const QString& name, int flags) {
    const std::string path = encoded(name);
    const auto until = std::chrono::steady_clock::now() + patience;
    for (int tries = 1;; ++tries) {
        // Not to block on a pipe.
        const int always = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags;
        Target target;
        target.file = Descriptor(open(path.c_str(), O_RDWR | always));
        target.readable = static_cast<bool>(target.file);
        if (!target.file && errno == EACCES) {
            target.file = Descriptor(open(path.c_str(), O_WRONLY | always));
        }
        if (!target.file) {
            const int error = errno;
            if (error != ENOENT && error != ENOTDIR) {
                fail(name, writing, reason(error));
            }
            refuse_link_to_nothing(name);
            target.place = place_of(path);
            if (!target.place.folder) {
                fail(name, writing, reason(errno));
            }
            return target;
        }
        if (!lock(target.file.get(), until)) {
            fail(name, writing, reason(EWOULDBLOCK));
        }
        // As it is once no other one writes it.
        if (fstat(target.file.get(), &target.status) != 0 || !S_ISREG(target.status.st_mode)) {
            fail(name, writing, reason(EISDIR));
        }
        // Where the system found the file. Another program may have replaced it while this one waited.
        const auto found = read_link("/proc/self/fd/" + std::to_string(target.file.get()));
        target.place = place_of(found.value_or(path));
        struct stat now {};
        if (target.place.folder &&
            fstatat(target.place.folder.get(), target.place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_dev == target.status.st_dev && now.st_ino == target.status.st_ino) {
            return target;
        }
        if (tries == most_tries) {
            fail(name, writing, reason(EWOULDBLOCK));
        }
    }
}

/// Writes all where the file stands, however often the system takes only a part. Counts what it wrote in
/// `written`.
bool write_all(int fd, std::string_view bytes, std::size_t& written) {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t done = write(fd, bytes.data() + written, bytes.size() - written);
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

bool write_all(int fd, std::string_view bytes) {
    std::size_t written = 0;
    return write_all(fd, bytes, written);
}

/// Replaces the content of `to` with the first `size` bytes of `from`.
bool copy_content(int from, int to, off_t size) {
    if (lseek(to, 0, SEEK_SET) != 0) {
        return false;
    }
    std::string buffer(chunk, '\0');
    for (off_t at = 0; at < size;) {
        const ssize_t read = pread(from, buffer.data(), std::min<off_t>(size - at, chunk), at);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0 || !write_all(to, std::string_view(buffer.data(), read))) {
            return false;
        }
        at += read;
    }
    return ftruncate(to, size) == 0 && fsync(to) == 0;
}

/// The names of the extended attributes of a file, ACLs among them.
std::vector<std::string> attributes(int fd) {
    const ssize_t size = flistxattr(fd, nullptr, 0);
    std::string names(std::max<ssize_t>(size, 0), '\0');
    const ssize_t read = size > 0 ? flistxattr(fd, names.data(), names.size()) : 0;
    std::vector<std::string> split;
    for (std::string_view rest(names.data(), std::max<ssize_t>(read, 0)); !rest.empty();) {
        const std::size_t end = rest.find('\0');
        split.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return split;
}

const char* const access_acl = "system.posix_acl_access";

/// The rights that a new file would be made with, as a mode: where the folder has a default ACL, that ACL
/// decides instead of the umask.
mode_t rights_of_a_new_file(const Place& place) {
    constexpr mode_t asked = 0666;
    std::array<char, 4 + 8 * 64> acl{};
    const ssize_t size = fgetxattr(place.folder.get(), "system.posix_acl_default", acl.data(), acl.size());
    if (size < 4) {
        const mode_t mask = umask(0);
        umask(mask);
        return asked & ~mask;
    }
    // A version of four bytes, then entries of a tag and rights of two bytes each and an id of four.
    const auto word = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(acl[at]) |
                                     static_cast<unsigned char>(acl[at + 1]) << 8U);
    };
    unsigned owner = 0;
    unsigned group = 0;
    unsigned other = 0;
    std::optional<unsigned> mask;
    for (std::size_t at = 4; at + 8 <= static_cast<std::size_t>(size); at += 8) {
        switch (word(at)) {
            case 0x01: owner = word(at + 2); break;
            case 0x04: group = word(at + 2); break;
            case 0x10: mask = word(at + 2); break;
            case 0x20: other = word(at + 2); break;
            default: break;
        }
    }
    return asked & (owner << 6U | mask.value_or(group) << 3U | other);
}

/// A new hidden file beside the target, which only its maker can open. It is removed with this, unless it has
/// taken the target's place or is kept.
class Draft {
public:
    Draft(const Place& place, const QString& name) : place_(place) {
        name_ = ".lumarith-" + std::to_string(QRandomGenerator::global()->generate64());
        file_ = Descriptor(openat(place.folder.get(), name_.c_str(),
                                  O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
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

    /// Takes the target's name, or a new one's only if that has not appeared meanwhile. Errors in errno.
    bool rename(bool replacing) {
        if (fsync(file_.get()) != 0) {
            return false;
        }
        const int folder = place_.folder.get();
        const char* const target = place_.name.c_str();
        if (renameat2(folder, name_.c_str(), folder, target, replacing ? 0 : RENAME_NOREPLACE) != 0 &&
            (errno != EINVAL || renameat(folder, name_.c_str(), folder, target) != 0)) {
            return false;
        }
        name_.clear();
        // Else a crash could take the new name away again, after the save was reported done.
        return fsync(folder) == 0 || errno == EBADF || errno == EINVAL;
    }
    void keep() { name_.clear(); }

private:
    const Place& place_;
    std::string name_;
    Descriptor file_;
};

/// Whether a new file could have all the rights of `target`, so that replacing it opens it to nobody: not
/// where it has other names, or an ACL or another attribute that a new file does not get. Whether the system
/// lets the draft have its owner, group and mode is seen when the draft is given them.
bool can_be_replaced(const Target& target, const Draft& draft) {
    if (target.status.st_nlink > 1) {
        return false;
    }
    const auto own = attributes(draft.get());
    for (const std::string& attribute : attributes(target.file.get())) {
        if (attribute == access_acl || std::find(own.begin(), own.end(), attribute) == own.end()) {
            return false;
        }
    }
    return true;
}

/// Gives the complete draft the rights that the file it replaces had, or that a new one would have. False if
/// the system would not take them all: another owner, a group of which the user is no member, or set-id bits
/// that the system drops.
bool give_rights(const Draft& draft, const Target& target) {
    struct stat own {};
    if (fstat(draft.get(), &own) != 0) {
        return false;
    }
    if (target.file && own.st_gid != target.status.st_gid &&
        fchown(draft.get(), -1, target.status.st_gid) != 0) {
        return false;
    }
    // A folder's default ACL, which the draft has taken, is not the file's.
    if (target.file && fremovexattr(draft.get(), access_acl) != 0 && errno != ENODATA && errno != ENOTSUP) {
        return false;
    }
    const mode_t mode = target.file ? target.status.st_mode & 07777 : rights_of_a_new_file(target.place);
    return fchmod(draft.get(), mode) == 0 && fstat(draft.get(), &own) == 0 && (own.st_mode & 07777) == mode &&
           (!target.file || (own.st_uid == target.status.st_uid && own.st_gid == target.status.st_gid));
}

/// As an editor does, with a copy of the old content in the draft until the new one is written.
void write_in_place(const QString& name, const Target& target, Draft& draft, std::string_view bytes) {
    const off_t old_size = target.status.st_size;
    const int file = target.file.get();
    if (!target.readable || fchmod(draft.get(), 0600) != 0) {
        fail(name, writing, reason(EACCES));
    }
    if (!copy_content(file, draft.get(), old_size)) {
        fail(name, writing, reason(errno));
    }
    if (lseek(file, 0, SEEK_SET) == 0 && write_all(file, bytes) &&
        ftruncate(file, static_cast<off_t>(bytes.size())) == 0 && fsync(file) == 0) {
        return;
    }
    const QString why = reason(errno);
    if (copy_content(draft.get(), file, old_size)) {
        fail(name, writing, why);
    }
    const QString copy = draft.shown_name();
    draft.keep();
    fail(name, writing, why + "\nIhr alter Inhalt steht in\n" + copy);
}

/// Whether the last line of the file has no end. A file that cannot be read is taken to have one.
bool ends_open(const Target& target) {
    char last = '\n';
    return target.readable && target.status.st_size > 0 &&
           pread(target.file.get(), &last, 1, target.status.st_size - 1) == 1 && last != '\n';
}

/// Opens a file to be read without waiting for the writer of a pipe, and refuses all but a file.
void open_to_read(QFile& file, const QString& name) {
    if (name.startsWith(':')) {
        // One of the program's own, which Qt keeps in memory.
        file.setFileName(name);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(name, reading, reason(ENOENT));
        }
        return;
    }
    Descriptor opened(open(encoded(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!opened) {
        fail(name, reading, reason(errno));
    }
    if (fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        fail(name, reading, reason(EISDIR));
    }
    if (!file.open(opened.get(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        fail(name, reading, reason(errno));
    }
    opened.release();
}

}  // namespace

std::string read_file(const QString& name, std::size_t most) {
    QFile file;
    open_to_read(file, name);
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
    for (int tries = 1;; ++tries) {
        const Target target = open_target(name, 0);
        Draft draft(target.place, name);
        if (target.file && !can_be_replaced(target, draft)) {
            write_in_place(name, target, draft, bytes);
            return;
        }
        if (!write_all(draft.get(), bytes)) {
            fail(name, writing, reason(errno));
        }
        if (!give_rights(draft, target)) {
            if (!target.file) {
                fail(name, writing, reason(errno));
            }
            write_in_place(name, target, draft, bytes);
            return;
        }
        if (draft.rename(static_cast<bool>(target.file))) {
            return;
        }
        // A file that has appeared meanwhile is replaced as one that was there.
        if (errno != EEXIST || tries == most_tries) {
            fail(name, writing, reason(errno));
        }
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
    : file_(std::make_unique<QFile>()) {
    open_to_read(*file_, name);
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
    // Only what is left unread makes the file too long.
    cut_ = file_->size() > end_;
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
