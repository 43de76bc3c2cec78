#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QString>

class QFile;

namespace lumarith {

/// Its text is for the user: it names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The first `most` bytes of a file. Throws FileError, also where the name leads to no file but a pipe or a
/// device, which is not opened.
std::string read_file(const QString& name, std::size_t most);
/// The same, but empty if the file cannot be read.
std::optional<std::string> try_read_file(const QString& name, std::size_t most);

/// Whether a save to `name` would write to something that stands there, so that the user must agree: a file,
/// or a link that the user may not follow. Throws FileError where no answer could make the save go: a link to
/// a file that does not exist, or a name that leads to a pipe or a device.
bool is_taken(const QString& name);

// These three either write all, or leave the file as it was and throw FileError. The system follows a
// symbolic link as far as it allows, but a link to a file that does not exist is refused; what a name leads
// to is known before it is opened, so that no pipe or device is. A new file gets the rights that the system
// gives any new file there, and its name only if no other file or link has taken that since the save began. A
// file is replaced by a new one only where that can have the same rights, no fewer and no more, the file has
// no other names, and its folder is known; else it is written in place. A save waits about a second for
// another program that has locked the file. Where a new file has its name but the system does not confirm
// that its folder keeps it, the FileError says that the file is written.
void replace_file(const QString& name, std::string_view bytes);
/// Starts a new line first if the last one has no end.
void append_to_file(const QString& name, std::string_view bytes);
/// Makes a new file under a name that was free when the user chose it. Whatever has taken the name since,
/// a file, a link or a pipe, is not what the user agreed to: it is neither written through nor replaced.
void create_file(const QString& name, std::string_view bytes);

/// Throws FileError unless a temporary file can hold these bytes.
void check_temporary_room(std::string_view bytes);

/// The lines of a text file as `split_lines` gives them. Only where some of them begin is kept, and a line is
/// read again when it is asked for, so that the size of the file does not matter.
class FileLines {
public:
    /// Reads the first `most_bytes` of the file, and hands each of its first `most_lines` lines to `each`.
    /// Throws FileError.
    FileLines(const QString& name, std::size_t most_bytes, std::size_t most_lines,
              const std::function<void(std::string_view)>& each);
    FileLines(FileLines&&) noexcept;
    FileLines& operator=(FileLines&&) noexcept;
    ~FileLines();

    std::size_t size() const { return size_; }
    /// Whether a bound has cut the file short.
    bool cut() const { return cut_; }
    /// Shorter, or empty, if the file has changed since.
    std::string operator[](std::size_t line) const;

private:
    static constexpr std::size_t lines_per_mark = 64;
    static constexpr std::int64_t bytes_per_mark = 64 << 10;

    struct Mark {
        std::int64_t at;
        std::size_t line;
    };

    std::unique_ptr<QFile> file_;
    /// The first line, and the next one after each `lines_per_mark` lines or `bytes_per_mark` bytes.
    std::vector<Mark> marks_;
    std::size_t size_ = 0;
    std::int64_t end_ = 0;
    bool cut_ = false;
    /// The part of the file after the mark that was asked for last: the lines of a view lie close together.
    mutable std::string read_;
    mutable std::optional<std::size_t> read_mark_;
};

}  // namespace lumarith
