#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <QString>

namespace lumarith {

/// Its text is for the user: it names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The first `most` bytes of a file. Throws FileError.
std::string read_file(const QString& name, std::size_t most);
/// The same, but empty if the file cannot be read.
std::optional<std::string> try_read_file(const QString& name, std::size_t most);

// These two either write all, or leave the file as it was and throw FileError. A symbolic link is followed to
// the file it names, but not to one that does not exist. A file is replaced by a new one, unless that could not
// take over its owner, group and rights or the file has other names: then it is written in place. Another
// Lumarith that writes the same file meanwhile waits.
void replace_file(const QString& name, std::string_view bytes);
/// Starts a new line first if the last one has no end.
void append_to_file(const QString& name, std::string_view bytes);

/// Throws FileError unless a temporary file can hold these bytes.
void check_temporary_room(std::string_view bytes);

}  // namespace lumarith
