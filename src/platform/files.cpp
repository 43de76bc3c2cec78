#include "platform/files.h"

#include <algorithm>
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
        case EEXIST: return "Ein anderes Programm hat den Namen inzwischen vergeben.";
        case EIO: return "Der Datenträger meldet einen Fehler.";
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

/// As the user would read it.
QString shown(const std::string& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(decoded(path)));
}

/// Called where the system has found nothing under `path`. If that is a link, it is refused with the file
/// where its chain ends: whoever made the link, the user did not choose where a new file would be made.
void refuse_link_to_nothing(const QString& name, std::string path) {
    for (int links = 0; links <= most_links; ++links) {
        const auto target = read_link(path);
        if (!target) {
            if (links > 0 && (errno == ENOENT || errno == ENOTDIR)) {
                fail(name, writing,
                     "Sie ist ein Verweis auf eine Datei, die nicht existiert:\n" + shown(path));
            }
            return;
        }
        path = target->starts_with('/') ? *target : folder_of(path) + "/" + *target;
    }
    fail(name, writing, reason(ELOOP));
}

bool same_file(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Opens what `path` leads to only so far that it can be looked at: the system follows the links and judges
/// them, but no pipe or device is opened. Throws FileError unless that is a file.
Descriptor judge(const QString& name, const std::string& path, const char* action, struct stat& status) {
    Descriptor judged(open(path.c_str(), O_PATH | O_CLOEXEC));
    if (judged && (fstat(judged.get(), &status) != 0 || !S_ISREG(status.st_mode))) {
        fail(name, action, reason(EISDIR));
    }
    return judged;
}

/// Opens the file that `judge` has found, as `flags` ask: through the system's own name for it, so that
/// nothing can have taken its place. Where the system gives no such names (without /proc), the name is
/// opened once more, and what it leads to then must be a file too. Errors in errno.
Descriptor reopen(const Descriptor& judged, const std::string& path, int flags) {
    const int always = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags;
    Descriptor file(open(("/proc/self/fd/" + std::to_string(judged.get())).c_str(), always));
    if (file || errno != ENOENT) {
        return file;
    }
    file = Descriptor(open(path.c_str(), always));
    struct stat status {};
    if (file && (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))) {
        errno = EISDIR;
        return {};
    }
    return file;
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
    return {std::move(opened), slash == std::string::npos ? path : path.substr(slash + 1), shown(folder)};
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

/// Where a save makes its draft, and the file that it writes, locked, unless that is new.
struct Target {
    /// Beside the file where it stands, else beside the name that the user chose.
    Place place;
    /// Whether `place` is where the file stands, so that a draft there can take its name.
    bool beside = false;
    Descriptor file;
    struct stat status {};
    bool readable = false;
};

/// Where the system has put the file: the folder of a link's file can be known only from the system.
Target place_file(Target target, const std::string& path) {
    const auto found = read_link("/proc/self/fd/" + std::to_string(target.file.get()));
    Place place = place_of(found.value_or(path));
    struct stat there {};
    target.beside = place.folder &&
                    fstatat(place.folder.get(), place.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
                    same_file(there, target.status);
    target.place = target.beside ? std::move(place) : place_of(path);
    return target;
}

/// Where a new file under `name` would be made.
Target new_target(const QString& name, const std::string& path) {
    Target target;
    target.place = place_of(path);
    if (!target.place.folder) {
        fail(name, writing, reason(errno));
    }
    return target;
}

/// The file that `name` leads to, locked, where the system finds one: the system follows the links and judges
/// them, as for any other program. If there is none, only the place where it would be.
Target open_target(const QString& name, int flags) {
    const std::string path = encoded(name);
    const auto until = std::chrono::steady_clock::now() + patience;
    for (int tries = 1;; ++tries) {
        Target target;
        const Descriptor judged = judge(name, path, writing, target.status);
        if (!judged) {
            if (errno != ENOENT && errno != ENOTDIR) {
                fail(name, writing, reason(errno));
            }
            refuse_link_to_nothing(name, path);
            return new_target(name, path);
        }
        target.file = reopen(judged, path, O_RDWR | flags);
        target.readable = static_cast<bool>(target.file);
        if (!target.file && errno == EACCES) {
            target.file = reopen(judged, path, O_WRONLY | flags);
        }
        if (!target.file) {
            fail(name, writing, reason(errno));
        }
        if (!lock(target.file.get(), until)) {
            fail(name, writing, reason(EWOULDBLOCK));
        }
        // As it is once no other one writes it, and only if the name still leads to it: another program may
        // have put another file in its place while this one waited.
        struct stat now {};
        if (fstat(target.file.get(), &target.status) == 0 && stat(path.c_str(), &now) == 0 &&
            same_file(now, target.status)) {
            return place_file(std::move(target), path);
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

/// Replaces the content of `to` with the first `size` bytes of `from`. Errors in errno, EWOULDBLOCK where
/// `from` ends before them: another program has cut it short, as it may where others may write it.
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
        if (read == 0) {
            // The end of a file sets no error, and errno is left from an earlier call.
            errno = EWOULDBLOCK;
            return false;
        }
        if (read < 0 || !write_all(to, std::string_view(buffer.data(), read))) {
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

/// Removes the name from the folder only while it still leads to `own`, the program's own file: where others
/// may write to the folder, they may have renamed that away by now and put something of theirs under its
/// name. Keeps errno.
void remove_own(int folder, const std::string& name, int own) {
    const int error = errno;
    struct stat mine {};
    struct stat there {};
    if (fstat(own, &mine) == 0 && fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        same_file(there, mine)) {
        unlinkat(folder, name.c_str(), 0);
    }
    errno = error;
}

/// Of the program's own files beside the one that it writes.
std::string hidden_name() {
    return ".lumarith-" + std::to_string(QRandomGenerator::global()->generate64());
}

/// The mode that the system gives a new file in the folder, from the umask or from the folder's default ACL,
/// as a file made there with 0666 shows it. That is a file without a name, which nobody else can open, or
/// where the file system makes none, an empty one that is removed at once. Errors in errno.
std::optional<mode_t> rights_of_a_new_file(const Place& place) {
    const int folder = place.folder.get();
    std::string name;
    Descriptor made(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!made) {
        name = hidden_name();
        made = Descriptor(
            openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    }
    struct stat status {};
    const bool seen = made && fstat(made.get(), &status) == 0;
    if (made && !name.empty()) {
        remove_own(folder, name, made.get());
    }
    return seen ? std::optional<mode_t>(status.st_mode & 07777) : std::nullopt;
}

/// A new hidden file beside the target, which only its maker can open. It is removed with this, unless it has
/// taken the target's place or is kept.
class Draft {
public:
    Draft(const Place& place, const QString& name) : place_(place), name_(hidden_name()) {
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
            remove_own(place_.folder.get(), name_, file_.get());
        }
    }

    int get() const { return file_.get(); }
    QString shown_name() const { return QDir(place_.folder_name).filePath(decoded(name_)); }

    /// Once its content, the `size` bytes written to it, is on the disk, takes the name of the file that it
    /// replaces, or of a new one only while nothing stands under that name. Errors in errno, EEXIST where the
    /// name has been taken meanwhile.
    bool take_name(bool replacing, off_t size) {
        const int folder = place_.folder.get();
        const char* const draft = name_.c_str();
        const char* const target = place_.name.c_str();
        if (fsync(file_.get()) != 0) {
            return false;
        }
        if (replacing) {
            if (renameat(folder, draft, folder, target) != 0) {
                return false;
            }
        } else if (renameat2(folder, draft, folder, target, RENAME_NOREPLACE) != 0) {
            // Some network and mounted file systems cannot rename so.
            if ((errno != EINVAL && errno != ENOSYS) || !name_without_renaming(size)) {
                return false;
            }
            remove_own(folder, name_, file_.get());
        }
        name_.clear();
        return true;
    }
    void keep() { name_.clear(); }

private:
    /// Gives the new file its name where the system cannot rename without replacing: as a second name of the
    /// draft, which cannot replace anything, or where the file system has no second names either, as a new
    /// file that the system makes only where nothing stands under the name, with the draft's content and
    /// rights. That file is private until its content is complete, and is removed again where that fails.
    /// Its content is what was written to the draft: others who may write the draft may have cut it short.
    bool name_without_renaming(off_t size) {
        const int folder = place_.folder.get();
        if (linkat(folder, name_.c_str(), folder, place_.name.c_str(), 0) == 0) {
            return true;
        }
        if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) {
            return false;
        }
        struct stat own {};
        if (fstat(file_.get(), &own) != 0) {
            return false;
        }
        const Descriptor made(
            openat(folder, place_.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!made) {
            return false;
        }
        if (copy_content(file_.get(), made.get(), size) && fchmod(made.get(), own.st_mode & 07777) == 0 &&
            fsync(made.get()) == 0) {
            return true;
        }
        remove_own(folder, place_.name, made.get());
        return false;
    }

    const Place& place_;
    std::string name_;
    Descriptor file_;
};

/// Whether a new file could have all the rights of `target`, so that replacing it opens it to nobody: not
/// where it has other names, or an ACL or another attribute that a new file does not get. Whether the system
/// lets the draft have its owner, group and mode is seen when the draft is given them. Nor where the folder
/// of the file is not known.
bool can_be_replaced(const Target& target, const Draft& draft) {
    if (!target.beside || target.status.st_nlink > 1) {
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
    if (!target.file) {
        // The draft was made private, and with the same owner, group and ACL as a new file, since only the
        // mode limits the entries of a default ACL that a new file takes. Its mode makes it that file.
        const auto mode = rights_of_a_new_file(target.place);
        return mode && fchmod(draft.get(), *mode) == 0;
    }
    struct stat own {};
    if (fstat(draft.get(), &own) != 0) {
        return false;
    }
    if (own.st_gid != target.status.st_gid && fchown(draft.get(), -1, target.status.st_gid) != 0) {
        return false;
    }
    // A folder's default ACL, which the draft has taken, is not the file's.
    if (fremovexattr(draft.get(), access_acl) != 0 && errno != ENODATA && errno != ENOTSUP) {
        return false;
    }
    const mode_t mode = target.status.st_mode & 07777;
    return fchmod(draft.get(), mode) == 0 && fstat(draft.get(), &own) == 0 && (own.st_mode & 07777) == mode &&
           own.st_uid == target.status.st_uid && own.st_gid == target.status.st_gid;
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

/// Writes the file anew, or makes it where there is none.
void replace(const QString& name, const Target& target, std::string_view bytes) {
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
    if (!draft.take_name(static_cast<bool>(target.file), static_cast<off_t>(bytes.size()))) {
        fail(name, writing, reason(errno));
    }
    // Else a crash could take the new name away again. A folder that may only be searched cannot be synced,
    // nor can it on some file systems.
    if (fsync(target.place.folder.get()) != 0 && errno != EBADF && errno != EINVAL) {
        throw FileError(
            ("Die Datei\n" + name +
             "\nist geschrieben, doch das System kann nicht bestätigen,\ndass ihr Verzeichnis sie "
             "behält:\n" +
             reason(errno))
                .toStdString());
    }
}

/// Whether the last line of the file has no end. A file that cannot be read is taken to have one.
bool ends_open(const Target& target) {
    char last = '\n';
    return target.readable && target.status.st_size > 0 &&
           pread(target.file.get(), &last, 1, target.status.st_size - 1) == 1 && last != '\n';
}

/// Opens a file to be read, and refuses all but a file without opening it.
void open_to_read(QFile& file, const QString& name) {
    if (name.startsWith(':')) {
        // One of the program's own, which Qt keeps in memory.
        file.setFileName(name);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(name, reading, reason(ENOENT));
        }
        return;
    }
    const std::string path = encoded(name);
    struct stat status {};
    const Descriptor judged = judge(name, path, reading, status);
    Descriptor opened = judged ? reopen(judged, path, O_RDONLY) : Descriptor();
    if (!opened) {
        fail(name, reading, reason(errno));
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

bool is_taken(const QString& name) {
    const std::string path = encoded(name);
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            fail(name, writing, reason(EISDIR));
        }
        return true;
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        refuse_link_to_nothing(name, path);
    }
    // A link that the user may not follow: the save will say why.
    return lstat(path.c_str(), &status) == 0;
}

void replace_file(const QString& name, std::string_view bytes) {
    replace(name, open_target(name, 0), bytes);
}

void append_to_file(const QString& name, std::string_view bytes) {
    const Target target = open_target(name, O_APPEND);
    if (!target.file) {
        // It has gone since the user was asked, and is made anew where no other file has taken its name.
        replace(name, target, bytes);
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

void create_file(const QString& name, std::string_view bytes) {
    replace(name, new_target(name, encoded(name)), bytes);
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
