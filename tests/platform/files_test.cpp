#include "platform/files.h"

#include <fcntl.h>
#include <fstream>
#include <future>
#include <grp.h>
#include <sstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <QDir>

#include <gmock/gmock.h>

#include "core/charset.h"
#include "platform/qt_text.h"
#include "support/driver.h"

namespace lumarith {
namespace {

using testing::HasSubstr;

std::string content(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(name, std::ios::binary).rdbuf();
    return bytes.str();
}

void write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

/// Hidden drafts and copies too.
QStringList entries(const QString& folder = ".") {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

struct stat status(const std::string& name) {
    struct stat status {};
    EXPECT_EQ(lstat(name.c_str(), &status), 0) << name;
    return status;
}

/// Runs `work` in a child process, where a limit or another user does not reach the rest of the tests, and
/// returns the child's exit status: that of `work`, or 99 if it threw.
int in_child(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        int code = 99;
        try {
            code = work();
        } catch (...) {
        }
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void limit(int resource, rlim_t most) {
    rlimit old{};
    getrlimit(resource, &old);
    const rlimit lower{most, old.rlim_max};
    setrlimit(resource, &lower);
}

/// 0 if `work` throws a FileError whose text has `part`.
int fails_with(const std::function<void()>& work, const std::string& part) {
    try {
        work();
        return 1;
    } catch (const FileError& error) {
        return std::string(error.what()).find(part) != std::string::npos ? 0 : 2;
    }
}

using FilesTest = WindowTest;

TEST_F(FilesTest, ALinkToNothingIsNotFollowedAndALinkToAFileIs) {
    ASSERT_TRUE(QDir().mkdir("fremd"));
    ASSERT_TRUE(QDir().mkdir("unter"));
    // The link, where it points, and what does not exist.
    for (const auto& [link, target, missing] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"bericht.txt", "fremd/ziel.txt", "fremd/ziel.txt"},
             {"unter/relativ.txt", "../fremd/ziel.txt", "fremd/ziel.txt"},
             {"kette.txt", "bericht.txt", "fremd/ziel.txt"},
             {"ordner.txt", "fremd/weg/ziel.txt", "fremd/weg/ziel.txt"}}) {
        ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
        const std::string refusal =
            link +
            "\nkann nicht geschrieben werden:\nSie ist ein Verweis auf eine Datei, die nicht "
            "existiert:\n" +
            QDir::current().absoluteFilePath(qt(missing)).toStdString();
        const QString name = qt(link);
        EXPECT_THAT([name] { replace_file(name, "Gegeben:\r\n"); },
                    testing::ThrowsMessage<FileError>(HasSubstr(refusal)));
        EXPECT_THAT([name] { append_to_file(name, "Gegeben:\r\n"); },
                    testing::ThrowsMessage<FileError>(HasSubstr(refusal)));
        EXPECT_TRUE(S_ISLNK(status(link).st_mode));
    }
    EXPECT_EQ(entries("fremd"), QStringList());
    EXPECT_EQ(entries().size(), 5);

    write("fremd/ziel.txt", "alt\r\n");
    replace_file("unter/relativ.txt", "neu\r\n");
    append_to_file("kette.txt", "dazu\r\n");
    EXPECT_EQ(content("fremd/ziel.txt"), "neu\r\ndazu\r\n");
    EXPECT_TRUE(S_ISLNK(status("unter/relativ.txt").st_mode));
    EXPECT_EQ(entries("fremd"), QStringList{"ziel.txt"});
}

TEST_F(FilesTest, AnAppendStartsOnALineOfItsOwn) {
    for (const auto& [before, after] :
         std::vector<std::pair<std::string, std::string>>{{"", "Gegeben:\r\n"},
                                                          {"zweite Zeile", "zweite Zeile\r\nGegeben:\r\n"},
                                                          {"erste\r\n", "erste\r\nGegeben:\r\n"},
                                                          {"erste\n", "erste\nGegeben:\r\n"}}) {
        write("bericht.txt", before);
        append_to_file("bericht.txt", "Gegeben:\r\n");
        EXPECT_EQ(content("bericht.txt"), after) << before;
    }
}

TEST_F(FilesTest, AFailedAppendRemovesOnlyWhatItWrote) {
    const std::string report = "Gegeben:" + std::string(75, ' ') + "\r\n";
    write("bericht.txt", "alt\r\n");
    // Under a limit that lets a part through.
    EXPECT_EQ(in_child([&] {
                  limit(RLIMIT_FSIZE, 10);
                  return fails_with([&] { append_to_file("bericht.txt", report); },
                                    "Die Datei würde zu groß.");
              }),
              0);
    EXPECT_EQ(content("bericht.txt"), "alt\r\n");

    // Under a limit that makes every append fail, while another program appends a line at a time.
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t appender = fork();
    if (appender == 0) {
        close(done[1]);
        limit(RLIMIT_FSIZE, 1);
        fcntl(done[0], F_SETFL, O_NONBLOCK);
        char byte = 0;
        int failed = 0;
        do {
            failed += fails_with([&] { append_to_file("bericht.txt", report); }, "zu groß") == 0 ? 1 : 0;
            if (failed == 1) {
                ::write(ready[1], "!", 1);
            }
        } while (read(done[0], &byte, 1) < 0);
        _exit(failed > 0 ? 0 : 1);
    }
    close(done[0]);
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    std::string expected = "alt\r\n";
    const int other = open("bericht.txt", O_WRONLY | O_APPEND);
    for (int i = 0; i < 20'000; ++i) {
        const std::string line = "Zeile " + std::to_string(i) + " des anderen\r\n";
        ASSERT_EQ(::write(other, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        expected += line;
    }
    close(other);
    close(done[1]);
    int status = 0;
    waitpid(appender, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(content("bericht.txt") == expected);
    EXPECT_EQ(entries(), QStringList{"bericht.txt"});
}

TEST_F(FilesTest, AnAppendWaitsForAnotherOneAndThenStartsANewLine) {
    write("bericht.txt", "alt\r\n");
    std::promise<void> locked;
    std::string while_locked;
    // Another Lumarith, in the middle of its append.
    std::thread other([&] {
        const int file = open("bericht.txt", O_WRONLY | O_APPEND);
        flock(file, LOCK_EX);
        ::write(file, "fremd", 5);
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        while_locked = content("bericht.txt");
        close(file);
    });
    locked.get_future().wait();
    append_to_file("bericht.txt", "Gegeben:\r\n");
    other.join();
    EXPECT_EQ(while_locked, "alt\r\nfremd");
    EXPECT_EQ(content("bericht.txt"), "alt\r\nfremd\r\nGegeben:\r\n");
}

/// A group other than the user's own to which the file may be given, and gives it that group.
std::optional<gid_t> give_other_group(const std::string& name) {
    setgrent();
    std::optional<gid_t> given;
    while (const group* entry = getgrent()) {
        if (entry->gr_gid != getegid() && chown(name.c_str(), -1, entry->gr_gid) == 0) {
            given = entry->gr_gid;
            break;
        }
    }
    endgrent();
    return given;
}

TEST_F(FilesTest, ReplacingKeepsTheGroupAndTheRights) {
    write("bericht.txt", "alt");
    const auto group = give_other_group("bericht.txt");
    if (!group) {
        GTEST_SKIP() << "The user is in no group but the primary one, so no file of the user can be given "
                        "another group.";
    }
    ASSERT_EQ(chmod("bericht.txt", 0664), 0);
    const struct stat before = status("bericht.txt");
    replace_file("bericht.txt", "neu");
    const struct stat after = status("bericht.txt");
    EXPECT_EQ(content("bericht.txt"), "neu");
    EXPECT_EQ(after.st_gid, *group);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode & 07777, 0664);
}

TEST_F(FilesTest, AFileOfOtherNamesIsWrittenInPlaceAndAFailureLeavesItsContent) {
    write("bericht.txt", "bisher");
    ASSERT_EQ(link("bericht.txt", "zweiter Name.txt"), 0);
    const ino_t inode = status("bericht.txt").st_ino;
    EXPECT_EQ(in_child([] {
                  limit(RLIMIT_FSIZE, 10);
                  return fails_with([] { replace_file("bericht.txt", std::string(100, 'x')); },
                                    "bericht.txt\nkann nicht geschrieben werden:\nDie Datei würde zu groß.");
              }),
              0);
    EXPECT_EQ(content("zweiter Name.txt"), "bisher");
    EXPECT_EQ(entries().size(), 2);

    replace_file("bericht.txt", "neu");
    EXPECT_EQ(content("zweiter Name.txt"), "neu");
    EXPECT_EQ(status("bericht.txt").st_ino, inode);
    EXPECT_EQ(entries().size(), 2);
}

TEST_F(FilesTest, AFileOfAnotherOwnerIsWrittenInPlaceForAMemberOfItsGroup) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "Only root can make a file of another owner and then act as a member of its group.";
    }
    // A folder of the class, in which the teacher's report may be written by every pupil.
    ASSERT_EQ(chmod(".", 0755), 0);
    ASSERT_TRUE(QDir().mkdir("klasse"));
    write("klasse/bericht.txt", "alt");
    const gid_t klasse = 4242;
    const uid_t pupil = 4243;
    ASSERT_EQ(chown("klasse", 0, klasse), 0);
    ASSERT_EQ(chmod("klasse", 0775), 0);
    ASSERT_EQ(chown("klasse/bericht.txt", 0, klasse), 0);
    ASSERT_EQ(chmod("klasse/bericht.txt", 0664), 0);
    const ino_t inode = status("klasse/bericht.txt").st_ino;

    EXPECT_EQ(in_child([&] {
                  // The pupil's own group is another one.
                  if (setgroups(1, &klasse) != 0 || setgid(pupil) != 0 || setuid(pupil) != 0) {
                      return 3;
                  }
                  replace_file("klasse/bericht.txt", "neu");
                  return 0;
              }),
              0);
    const struct stat after = status("klasse/bericht.txt");
    EXPECT_EQ(content("klasse/bericht.txt"), "neu");
    EXPECT_EQ(after.st_ino, inode);
    EXPECT_EQ(after.st_uid, 0);
    EXPECT_EQ(after.st_gid, klasse);
    EXPECT_EQ(after.st_mode & 07777, 0664);
    EXPECT_EQ(entries("klasse"), QStringList{"bericht.txt"});
}

TEST_F(FilesTest, TheLinesOfAFileAreThoseThatItsTextSplitsInto) {
    // Of every length, some much longer than a line can show, with both ends of a line and a last one
    // without.
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        const std::size_t length = i % 500 == 7         ? 70'000
                                   : (i / 100) % 5 == 2 ? 1000 + i * 37 % 1000
                                                        : i * 37 % 300;
        text += std::string(length, static_cast<char>('a' + i % 26)) + (i % 11 == 0 ? "\r" : "") +
                (i % 3 == 0 ? "\n" : "\r\n");
    }
    text += "ohne Ende";
    write("zeilen.txt", text);
    const std::size_t all_lines = split_lines(text, 1 << 30).size();
    // Bounds beyond the file, within it, and exactly at its end.
    for (const auto& [most_bytes, most_lines] :
         std::vector<std::pair<std::size_t, std::size_t>>{{1 << 30, 1 << 30},
                                                          {200'000, 1 << 30},
                                                          {1 << 30, 100},
                                                          {text.size(), all_lines},
                                                          {text.size() - 1, all_lines},
                                                          {text.size(), all_lines - 1}}) {
        std::vector<std::string> handed;
        const FileLines file("zeilen.txt", most_bytes, most_lines,
                             [&](std::string_view line) { handed.emplace_back(line); });
        const std::vector<std::string_view> lines =
            split_lines(std::string_view(text).substr(0, most_bytes), most_lines);
        ASSERT_EQ(file.size(), lines.size()) << most_bytes;
        EXPECT_EQ(file.cut(), most_bytes < text.size() || most_lines < all_lines) << most_bytes;
        for (const std::size_t i : {std::size_t{0}, file.size() - 1}) {
            EXPECT_EQ(file[i], lines[i]) << i;
        }
        for (std::size_t i = 0; i < file.size(); ++i) {
            ASSERT_EQ(handed[i], lines[i]) << i;
            ASSERT_EQ(file[(i * 7919) % file.size()], lines[(i * 7919) % file.size()]) << i;
        }
    }
}

/// What the process has taken of it, in bytes.
long address_space() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

TEST_F(FilesTest, TheSizeOfAListedFileDoesNotMatterAndALackOfMemoryIsReported) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitizer takes more address space than any limit leaves.";
#endif
    const std::string line = "Gegeben:" + std::string(75, ' ') + "\r\n";
    std::string block;
    for (int i = 0; i < 10'000; ++i) {
        block += line;
    }
    {
        std::ofstream file("gross.txt", std::ios::binary);
        while (file.tellp() < 130'000'000) {
            file << block;
        }
    }
    // Little more than the program had before.
    EXPECT_EQ(in_child([&] {
                  limit(RLIMIT_AS, address_space() + (16 << 20));
                  std::size_t lines = 0;
                  const FileLines file("gross.txt", 1 << 30, 1 << 30, [&](std::string_view) { ++lines; });
                  const bool all = lines == file.size() && lines > 1'500'000;
                  return all && file[0] == line.substr(0, 83) && file[1'000'001] == line.substr(0, 83) &&
                                 file[lines - 1] == line.substr(0, 83)
                             ? 0
                             : 1;
              }),
              0);
    EXPECT_EQ(in_child([&] {
                  limit(RLIMIT_AS, address_space() + (1 << 20));
                  return fails_with(
                      [] { read_file("gross.txt", 1 << 30); },
                      "gross.txt\nkann nicht gelesen werden:\nDer Arbeitsspeicher reicht nicht.");
              }),
              0);
}

}  // namespace
}  // namespace lumarith
