#include "platform/files.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <grp.h>
#include <map>
#include <poll.h>
#include <sched.h>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>

#include "core/charset.h"
#include "platform/qt_text.h"
#include "support/driver.h"
#include "support/system_faults.h"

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

/// In a child: `act` runs each time a write fails for the limit of a file's size, before the write returns.
void on_file_too_big(void (*act)(int)) {
    struct sigaction action {};
    action.sa_handler = act;
    sigaction(SIGXFSZ, &action, nullptr);
}

/// In a child that root has made: it goes on as that user, a member of that group alone.
bool as_user(uid_t user, gid_t group) {
    return geteuid() != 0 || (setgroups(1, &group) == 0 && setresgid(group, group, group) == 0 &&
                              setresuid(user, user, user) == 0);
}

/// The group of a class, one of its pupils, and a classmate.
constexpr gid_t klasse = 4242;
constexpr uid_t pupil = 4243;
constexpr uid_t classmate = 4244;

/// The same, as a user without any rights of its own.
bool as_nobody() {
    return as_user(65534, 65534);
}

/// Swaps what two names stand for, again and again while it lives, as a program might that races a save.
class Swaps {
public:
    Swaps(const std::string& one, const std::string& other)
        : thread_([this, one, other] {
              while (!stop_) {
                  renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
              }
          }) {}
    Swaps(const Swaps&) = delete;
    Swaps& operator=(const Swaps&) = delete;
    ~Swaps() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

using FilesTest = WindowTest;

TEST_F(FilesTest, ALinkToNothingIsNotFollowedAndALinkToAFileIs) {
    ASSERT_TRUE(QDir().mkdir("fremd"));
    ASSERT_TRUE(QDir().mkdir("unter"));
    write("datei.txt", "Datei");
    // The link, where it points, and what does not exist.
    for (const auto& [link, target, missing] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"bericht.txt", "fremd/ziel.txt", "fremd/ziel.txt"},
             {"unter/relativ.txt", "../fremd/ziel.txt", "fremd/ziel.txt"},
             {"kette.txt", "bericht.txt", "fremd/ziel.txt"},
             {"ordner.txt", "fremd/weg/ziel.txt", "fremd/weg/ziel.txt"},
             {"durch.txt", "datei.txt/x", "datei.txt/x"}}) {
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
        // Before the user is asked whether to append.
        EXPECT_THAT([name] { is_taken(name); }, testing::ThrowsMessage<FileError>(HasSubstr(refusal)));
        EXPECT_TRUE(S_ISLNK(status(link).st_mode));
    }
    EXPECT_EQ(entries("fremd"), QStringList());
    EXPECT_EQ(content("datei.txt"), "Datei");
    EXPECT_EQ(entries().size(), 7);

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

    // Under a limit that lets a part through, after which another program appends a line: both stay.
    write("bericht.txt", "alt\r\n");
    static int ask[2];
    static int answer[2];
    ASSERT_EQ(pipe(ask), 0);
    ASSERT_EQ(pipe(answer), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        char asked = 0;
        read(ask[0], &asked, 1);
        const int file = open("bericht.txt", O_WRONLY | O_APPEND);
        _exit(::write(file, "fremd\r\n", 7) == 7 && ::write(answer[1], "!", 1) == 1 ? 0 : 1);
    }
    EXPECT_EQ(in_child([&] {
                  limit(RLIMIT_FSIZE, 20);
                  on_file_too_big([](int) {
                      const int error = errno;
                      char answered = 0;
                      if (::write(ask[1], "?", 1) == 1) {
                          read(answer[0], &answered, 1);
                      }
                      errno = error;
                  });
                  return fails_with([&] { append_to_file("bericht.txt", report); },
                                    "Die Datei würde zu groß.\nEin Teil davon steht schon in der Datei.");
              }),
              0);
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(content("bericht.txt"), "alt\r\n" + report.substr(0, 15) + "fremd\r\n");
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

TEST_F(FilesTest, AFileThatMayBeWrittenButNotReadIsAppendedToAndReplacedButNotCopied) {
    // The user's own exercise book, which only the user may write.
    ASSERT_EQ(chmod(".", 0755), 0);
    ASSERT_TRUE(QDir().mkdir("heft"));
    write("heft/bericht.txt", "alt\r\n");
    write("heft/zwei.txt", "alt\r\n");
    ASSERT_EQ(link("heft/zwei.txt", "heft/zweiter Name.txt"), 0);
    for (const char* name : {"heft", "heft/bericht.txt", "heft/zwei.txt"}) {
        ASSERT_EQ(chown(name, geteuid() == 0 ? 65534 : -1, geteuid() == 0 ? 65534 : -1), 0);
    }
    ASSERT_EQ(chmod("heft/bericht.txt", 0200), 0);
    ASSERT_EQ(chmod("heft/zwei.txt", 0200), 0);
    EXPECT_EQ(in_child([] {
                  if (!as_nobody()) {
                      return 3;
                  }
                  append_to_file("heft/bericht.txt", "dazu\r\n");
                  append_to_file("heft/zwei.txt", "dazu\r\n");
                  replace_file("heft/bericht.txt", "neu\r\n");
                  // Without a copy of the old text, a failure could leave neither.
                  return fails_with([] { replace_file("heft/zwei.txt", "neu\r\n"); },
                                    "zwei.txt\nkann nicht geschrieben werden:\nDie Berechtigung fehlt.");
              }),
              0);
    EXPECT_EQ(content("heft/bericht.txt"), "neu\r\n");
    EXPECT_EQ(content("heft/zweiter Name.txt"), "alt\r\ndazu\r\n");
    EXPECT_EQ(status("heft/bericht.txt").st_mode & 07777, 0200);
    EXPECT_EQ(entries("heft").size(), 3);
}

const std::string taken = "Ein anderes Programm hat den Namen inzwischen vergeben.";

/// A way in which the system can give a new file its name without replacing anything: the errors with which
/// it refuses a rename that replaces nothing, and a second name.
struct Naming {
    std::string what;
    int renaming = 0;
    int linking = 0;
};

const std::vector<Naming> namings{{"renamed", 0, 0},
                                  {"linked", EINVAL, 0},
                                  {"linked where such a rename is unknown", ENOSYS, 0},
                                  {"made anew where links are refused", EINVAL, EPERM},
                                  {"made anew where links are not supported", EINVAL, EOPNOTSUPP},
                                  {"made anew where links are unknown", EINVAL, ENOSYS}};

/// The way of naming that is in force.
Naming naming;

int rename_as_in_force(int /*folder*/, const char* /*name*/, unsigned flags) {
    return (flags & RENAME_NOREPLACE) != 0 ? naming.renaming : 0;
}

/// While it lives, the system names a new file only in that way.
class NamingInForce {
public:
    explicit NamingInForce(const Naming& way) { naming = way; }
    NamingInForce(const NamingInForce&) = delete;
    NamingInForce& operator=(const NamingInForce&) = delete;
    ~NamingInForce() { naming = {}; }

private:
    faults::Fault<int(int, const char*, unsigned)> renaming_{faults::renameat2, &rename_as_in_force};
    faults::Fault<int(int, const char*)> linking_{
        faults::linkat, +[](int /*folder*/, const char* /*name*/) { return naming.linking; }};
};

/// What a watcher of the folder saw of a file, at one moment.
struct Seen {
    std::string name;
    mode_t mode;
    off_t size;
};

/// What a watcher of the folder sees of the program's hidden files, and of a new file of that name, from
/// their making until they go, while `work` runs.
std::vector<Seen> watched_files(const std::function<void()>& work, const std::string& made = {}) {
    const int watch = inotify_init1(IN_NONBLOCK);
    EXPECT_GE(inotify_add_watch(watch, ".", IN_CREATE), 0);
    std::atomic<bool> done = false;
    std::vector<Seen> seen;
    std::thread watcher([&] {
        std::set<std::string> files;
        alignas(inotify_event) char events[4096];
        while (!done) {
            const ssize_t size = read(watch, events, sizeof events);
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (std::string_view(event->name).starts_with(".lumarith-") || event->name == made) {
                    files.insert(event->name);
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            for (auto file = files.begin(); file != files.end();) {
                struct stat now {};
                if (stat(file->c_str(), &now) != 0) {
                    file = files.erase(file);
                    continue;
                }
                seen.push_back({*file, now.st_mode & 07777, now.st_size});
                ++file;
            }
        }
    });
    work();
    done = true;
    watcher.join();
    close(watch);
    return seen;
}

TEST_F(FilesTest, NoDraftCopyOrNewFileCanBeOpenedByOthersBeforeItIsComplete) {
    // 0600 files, one of them with a second name, and one new, all of some size, so that their drafts and
    // copies are seen by a watcher of the folder while they are written. Where the system can neither rename
    // so nor link, the new file itself is seen while its content is copied, in more than one piece.
    std::string large(20 << 20, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) {
        large[i] = static_cast<char>('a' + i % 23);
    }
    write("privat.txt", "alt");
    write("zwei.txt", "alt");
    ASSERT_EQ(chmod("privat.txt", 0600), 0);
    ASSERT_EQ(chmod("zwei.txt", 0600), 0);
    ASSERT_EQ(link("zwei.txt", "zweiter Name.txt"), 0);
    std::vector<std::pair<std::string, Naming>> saves{{"privat.txt", {}}, {"zwei.txt", {}}, {"neu.txt", {}}};
    for (const Naming& way : namings) {
        if (way.linking != 0) {
            saves.emplace_back("neu.txt", way);
        }
    }
    for (const auto& [name, way] : saves) {
        const NamingInForce in_force(way);
        // The file that must be seen before it is complete.
        const std::string watched = way.linking != 0 ? name : ".lumarith-";
        // Until the watcher has seen it so, however busy the machine is.
        bool before_complete = false;
        for (int tries = 0; tries < 20 && !before_complete; ++tries) {
            if (name == "neu.txt") {
                unlink("neu.txt");
            }
            for (const Seen& seen :
                 watched_files([&] { EXPECT_NO_THROW(replace_file(qt(name), large)); }, name)) {
                const bool complete = seen.size == static_cast<off_t>(large.size());
                EXPECT_TRUE(complete || (seen.mode & 077) == 0)
                    << seen.name << " " << way.what << std::oct << " " << seen.mode;
                before_complete = before_complete || (!complete && seen.name.starts_with(watched));
            }
        }
        EXPECT_TRUE(before_complete) << name << " " << way.what;
        EXPECT_TRUE(content(name) == large) << name << " " << way.what;
    }
    EXPECT_TRUE(content("zweiter Name.txt") == large);
}

TEST_F(FilesTest, AWriteInPlaceThatFailsNamesTheCopyWithTheOldText) {
    write("bericht.txt", "bisher");
    ASSERT_EQ(link("bericht.txt", "zweiter Name.txt"), 0);
    int message[2];
    ASSERT_EQ(pipe(message), 0);
    EXPECT_EQ(in_child([&] {
                  limit(RLIMIT_FSIZE, 50);
                  // The new text fails at the limit, and then no byte more may be written.
                  on_file_too_big([](int) {
                      const int error = errno;
                      limit(RLIMIT_FSIZE, 0);
                      errno = error;
                  });
                  try {
                      replace_file("bericht.txt", std::string(100, 'x'));
                  } catch (const FileError& error) {
                      ::write(message[1], error.what(), std::strlen(error.what()));
                      return 0;
                  }
                  return 1;
              }),
              0);
    close(message[1]);
    std::string text(4096, '\0');
    text.resize(static_cast<std::size_t>(std::max<ssize_t>(read(message[0], text.data(), text.size()), 0)));
    close(message[0]);
    const std::string start = "Die Datei würde zu groß.\nIhr alter Inhalt steht in\n";
    ASSERT_THAT(text, HasSubstr(start));
    const std::string copy = text.substr(text.find(start) + start.size());
    EXPECT_EQ(QFileInfo(qt(copy)).absolutePath(), QDir::current().absolutePath());
    EXPECT_THAT(copy, HasSubstr("/.lumarith-"));
    EXPECT_EQ(content(copy), "bisher");
    EXPECT_EQ(status(copy).st_mode & 07777, 0600);
}

/// The rights of a file: owner, group, mode, ACL and the names of its extended attributes.
std::tuple<uid_t, gid_t, mode_t, std::string, std::string> rights(const std::string& name) {
    const struct stat file = status(name);
    std::string acl(1024, '\0');
    acl.resize(
        std::max<ssize_t>(getxattr(name.c_str(), "system.posix_acl_access", acl.data(), acl.size()), 0));
    std::string names(1024, '\0');
    names.resize(std::max<ssize_t>(listxattr(name.c_str(), names.data(), names.size()), 0));
    return {file.st_uid, file.st_gid, file.st_mode & 07777, acl, names};
}

bool run(const std::string& command) {
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

TEST_F(FilesTest, AfterAReplaceNobodyMayDoWhatTheyMayNotBefore) {
    ASSERT_EQ(chmod(".", 0755), 0);
    write("probe.txt", "");
    if (!run("setfacl -m u:65534:r probe.txt")) {
        GTEST_SKIP() << "setfacl is missing, or the file system of the temporary folder takes no ACLs.";
    }
    ASSERT_TRUE(QDir().mkdir("vorgabe"));
    write("vorgabe/alt.txt", "alt");
    // The file, and how its rights are set.
    for (const auto& [name, set] : std::vector<std::pair<std::string, std::function<bool()>>>{
             {"verwehrt.txt",
              [] {
                  return run(
                      "chgrp 65534 verwehrt.txt && chmod 0640 verwehrt.txt && setfacl -m u:65534:--- "
                      "verwehrt.txt");
              }},
             {"erlaubt.txt",
              [] { return run("chmod 0600 erlaubt.txt && setfacl -m u:65534:rw erlaubt.txt"); }},
             {"setgid.txt", [] { return chmod("setgid.txt", 02755) == 0; }},
             {"merkmal.txt", [] { return setxattr("merkmal.txt", "user.farbe", "rot", 3, 0) == 0; }},
             {"vorgabe/alt.txt", [] { return run("setfacl -d -m u:65534:rw vorgabe"); }},
             {"vorgabe/eigen.txt", [] { return run("setfacl -m u:65534:r vorgabe/eigen.txt"); }}}) {
        write(name, "alt");
        ASSERT_TRUE(set()) << name;
        const auto before = rights(name);
        replace_file(qt(name), "neu");
        EXPECT_EQ(content(name), "neu") << name;
        EXPECT_EQ(rights(name), before) << name;
    }
    // Nor after one that is written by a user in the file's group.
    EXPECT_EQ(in_child([] {
                  if (!as_nobody()) {
                      return 3;
                  }
                  const bool refused = open("verwehrt.txt", O_RDONLY) < 0 && errno == EACCES;
                  return refused && open("erlaubt.txt", O_WRONLY) >= 0 ? 0 : 1;
              }),
              0);

    // A new file in a folder of a default ACL has the rights that the system gives any new file there.
    replace_file("vorgabe/neu.txt", "neu");
    close(open("vorgabe/offen.txt", O_WRONLY | O_CREAT | O_EXCL, 0666));
    EXPECT_EQ(rights("vorgabe/neu.txt"), rights("vorgabe/offen.txt"));
    EXPECT_NE(std::get<3>(rights("vorgabe/neu.txt")), "");
}

TEST_F(FilesTest, ASaveWaitsForALockOnlyASecondAndNeverWritesAFileThatHasLostItsName) {
    write("bericht.txt", "alt\r\n");
    const std::string busy =
        "bericht.txt\nkann nicht geschrieben werden:\nEin anderes Programm schreibt sie gerade.";
    // A reader that keeps its lock.
    int hold[2];
    int locked[2];
    ASSERT_EQ(pipe(hold), 0);
    ASSERT_EQ(pipe(locked), 0);
    const pid_t reader = fork();
    if (reader == 0) {
        close(hold[1]);
        const int file = open("bericht.txt", O_RDONLY);
        flock(file, LOCK_SH);
        ::write(locked[1], "!", 1);
        char byte = 0;
        read(hold[0], &byte, 1);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(locked[0], &byte, 1), 1);
    for (const auto save : {&append_to_file, &replace_file}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT([save] { save("bericht.txt", "neu\r\n"); },
                    testing::ThrowsMessage<FileError>(HasSubstr(busy)));
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_GT(waited, std::chrono::milliseconds(900));
        EXPECT_LT(waited, std::chrono::seconds(3));
    }
    close(hold[1]);
    waitpid(reader, nullptr, 0);
    EXPECT_EQ(content("bericht.txt"), "alt\r\n");

    // Another program that puts a new file of its own, locked, in the place of the one that it has locked,
    // and only then lets that go.
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    const pid_t renamer = fork();
    if (renamer == 0) {
        close(stop[1]);
        fcntl(stop[0], F_SETFL, O_NONBLOCK);
        int held = -1;
        for (int i = 0; read(stop[0], &byte, 1) < 0; ++i) {
            const std::string next = "neu" + std::to_string(i);
            const int file = open(next.c_str(), O_WRONLY | O_CREAT, 0644);
            flock(file, LOCK_EX);
            rename(next.c_str(), "bericht.txt");
            if (held < 0) {
                ::write(locked[1], "!", 1);
            }
            close(held);
            held = file;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        _exit(0);
    }
    close(stop[0]);
    ASSERT_EQ(read(locked[0], &byte, 1), 1);
    EXPECT_THAT([] { append_to_file("bericht.txt", "neu\r\n"); },
                testing::ThrowsMessage<FileError>(HasSubstr(busy)));
    close(stop[1]);
    waitpid(renamer, nullptr, 0);
    EXPECT_EQ(content("bericht.txt"), "");
}

TEST_F(FilesTest, TwoThatAppendAtOnceLoseNothing) {
    // One appends lines with their end and the other without, so that each must see where the other stopped.
    write("bericht.txt", "");
    std::vector<pid_t> writers;
    for (const std::string report : {"eins\r\n", "zwei"}) {
        writers.push_back(fork());
        if (writers.back() == 0) {
            // Where the other one holds the lock too long, as on a busy machine, the user tries again.
            for (int done = 0; done < 1000;) {
                const int failed = fails_with([&] { append_to_file("bericht.txt", report); },
                                              "Ein anderes Programm schreibt sie gerade.");
                if (failed == 2) {
                    _exit(1);
                }
                done += failed;
            }
            _exit(0);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_EQ(status, 0);
    }
    const std::string all = content("bericht.txt");
    std::map<std::string, int> lines;
    for (const std::string_view line : split_lines(all, 1 << 30)) {
        ++lines[std::string(line)];
    }
    EXPECT_EQ(lines, (std::map<std::string, int>{{"eins", 1000}, {"zwei", 1000}}));
}

TEST_F(FilesTest, APipeOrALoopThatTakesAFilesPlaceMeanwhileHangsNothing) {
    ASSERT_EQ(symlink("kreis2", "kreis1"), 0);
    ASSERT_EQ(symlink("kreis1", "kreis2"), 0);
    EXPECT_THAT([] { replace_file("kreis1", "neu"); },
                testing::ThrowsMessage<FileError>(HasSubstr("Ihre Verweise führen im Kreis.")));

    write("liste.txt", "Zeile\r\n");
    ASSERT_EQ(mkfifo("rohr", 0600), 0);
    // A link that leads to nothing, and then in a circle.
    ASSERT_EQ(symlink("weiter", "kette.txt"), 0);
    ASSERT_EQ(symlink("nichts", "weiter"), 0);
    ASSERT_EQ(symlink("kette.txt", "zurueck"), 0);
    // 142 if it hangs.
    const int outcome = in_child([] {
        alarm(30);
        const auto refusal = [](const std::function<void()>& work) -> std::string {
            try {
                work();
                return {};
            } catch (const FileError& error) {
                const std::string text = error.what();
                return text.substr(text.rfind('\n') + 1);
            }
        };
        // Read, or refused as no file; refused as a link to nothing, or as a circle.
        std::set<std::string> outcomes;
        {
            const Swaps pipe("liste.txt", "rohr");
            const Swaps circle("weiter", "zurueck");
            for (int i = 0; i < 20'000; ++i) {
                outcomes.insert("lesen: " + refusal([] { read_file("liste.txt", 100); }));
                outcomes.insert("schreiben: " + refusal([] { replace_file("kette.txt", "neu"); }));
            }
        }
        // A circle that closes once the system has found nothing, and stays while the refusal is
        // worded.
        for (int i = 0; i < 5000; ++i) {
            if (std::filesystem::read_symlink("weiter") != "nichts") {
                renameat2(AT_FDCWD, "weiter", AT_FDCWD, "zurueck", RENAME_EXCHANGE);
            }
            std::thread circle([i] {
                // A little later each time.
                for (int wait = 0; wait < i % 100 * 20; ++wait) {
                    std::atomic_signal_fence(std::memory_order_seq_cst);
                }
                renameat2(AT_FDCWD, "weiter", AT_FDCWD, "zurueck", RENAME_EXCHANGE);
            });
            outcomes.insert("schreiben: " + refusal([] { replace_file("kette.txt", "neu"); }));
            circle.join();
        }
        return outcomes ==
                       std::set<std::string>{"lesen: ", "lesen: Sie ist keine gewöhnliche Datei.",
                                             "schreiben: " + QDir::current().filePath("nichts").toStdString(),
                                             "schreiben: Ihre Verweise führen im Kreis."}
                   ? 0
                   : 1;
    });
    EXPECT_EQ(outcome, 0);
}

TEST_F(FilesTest, ANameThatIsTakenWhileASaveRunsIsNeitherWrittenThroughNorReplaced) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "Two pupils who share a folder need root to make.";
    }
    // The pupil's own homework, and a report large enough that the other one can act while it is saved.
    ASSERT_EQ(chmod(".", 0755), 0);
    ASSERT_TRUE(QDir().mkdir("privat"));
    ASSERT_EQ(chown("privat", pupil, pupil), 0);
    ASSERT_EQ(chmod("privat", 0700), 0);
    const std::string homework = QDir().absoluteFilePath("privat/hausaufgabe.txt").toStdString();
    const std::string report(16 << 20, 'x');
    // A folder of the group, and one that all may write, whatever the system's protection of such folders.
    for (const auto& [folder, mode] : {std::pair<std::string, mode_t>{"gruppe", 02770}, {"klasse", 01777}}) {
        ASSERT_TRUE(QDir().mkdir(qt(folder)));
        ASSERT_EQ(chown(folder.c_str(), 0, klasse), 0);
        ASSERT_EQ(chmod(folder.c_str(), mode), 0);
    }
    for (const Naming& way : namings) {
        const NamingInForce in_force(way);
        for (const std::string folder : {"gruppe", "klasse"}) {
            const std::string name = folder + "/bericht.txt";
            for (const bool link : {true, false}) {
                for (const auto save : {&create_file, &replace_file, &append_to_file}) {
                    unlink(name.c_str());
                    write(homework, "Hausaufgabe");
                    ASSERT_EQ(chown(homework.c_str(), pupil, pupil), 0);
                    ASSERT_EQ(chmod(homework.c_str(), 0600), 0);
                    int ready[2];
                    int done[2];
                    ASSERT_EQ(pipe(ready), 0);
                    ASSERT_EQ(pipe(done), 0);
                    // The other pupil waits for the draft, and puts a link to the homework or a file of its
                    // own under the name.
                    const pid_t watcher = fork();
                    if (watcher == 0) {
                        const int watch = inotify_init1(0);
                        if (!as_user(classmate, klasse) ||
                            inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0 ||
                            ::write(ready[1], "!", 1) != 1) {
                            _exit(3);
                        }
                        alignas(inotify_event) char events[4096];
                        std::array<pollfd, 2> waits{{{watch, POLLIN, 0}, {done[0], POLLIN, 0}}};
                        while (poll(waits.data(), waits.size(), -1) > 0 && waits[1].revents == 0) {
                            const ssize_t size = read(watch, events, sizeof events);
                            for (ssize_t at = 0; at < size;) {
                                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                                if (std::string_view(event->name).starts_with(".lumarith-")) {
                                    if (link) {
                                        _exit(symlink(homework.c_str(), name.c_str()) == 0 ? 0 : 1);
                                    }
                                    const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                                    _exit(file >= 0 && fchmod(file, 0666) == 0 &&
                                                  ::write(file, "fremd", 5) == 5
                                              ? 0
                                              : 1);
                                }
                                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                            }
                        }
                        _exit(2);
                    }
                    char byte = 0;
                    ASSERT_EQ(read(ready[0], &byte, 1), 1);
                    EXPECT_EQ(in_child([&] {
                                  return as_user(pupil, klasse)
                                             ? fails_with([&] { save(qt(name), report); },
                                                          name + "\nkann nicht geschrieben werden:\n" + taken)
                                             : 3;
                              }),
                              0)
                        << name << (link ? " link, " : " file, ") << way.what;
                    close(done[1]);
                    int put = 0;
                    waitpid(watcher, &put, 0);
                    for (const int fd : {ready[0], ready[1], done[0]}) {
                        close(fd);
                    }
                    EXPECT_EQ(put, 0) << name;
                    // Not compared with EXPECT_EQ, which would show the whole report.
                    EXPECT_TRUE(content(homework) == "Hausaufgabe") << name;
                    if (link) {
                        EXPECT_TRUE(S_ISLNK(status(name).st_mode)) << name;
                    } else {
                        EXPECT_TRUE(content(name) == "fremd") << name;
                    }
                    EXPECT_EQ(entries(qt(folder)), QStringList{"bericht.txt"}) << name;
                }
            }
        }
    }
}

/// Whether the process waits in the system call of that number.
bool waits_in(pid_t process, long call) {
    long now = -1;
    std::ifstream("/proc/" + std::to_string(process) + "/syscall") >> now;
    return now == call;
}

void wait_until_it_waits_in(pid_t process, long call) {
    while (!waits_in(process, call)) {
        std::this_thread::yield();
    }
}

TEST_F(FilesTest, APipeOrADeviceIsRefusedWithoutBeingOpened) {
    ASSERT_EQ(mkfifo("rohr", 0666), 0);
    ASSERT_EQ(symlink("rohr", "verweis"), 0);
    ASSERT_EQ(symlink("/dev/ptmx", "terminal"), 0);
    // Whatever reads or writes a name, or asks about it, by the name of the pipe and of a link to it.
    const auto all_refused = [](const std::vector<std::string>& names) {
        bool refused = true;
        for (const std::string& name : names) {
            const QString shown = qt(name);
            for (const auto& [work, action] : std::vector<std::pair<std::function<void()>, std::string>>{
                     {[&] { replace_file(shown, "neu"); }, "geschrieben"},
                     {[&] { append_to_file(shown, "neu"); }, "geschrieben"},
                     {[&] { read_file(shown, 100); }, "gelesen"},
                     {[&] { FileLines(shown, 100, 100, [](std::string_view) {}); }, "gelesen"},
                     {[&] { is_taken(shown); }, "geschrieben"}}) {
                refused = refused && fails_with(work, name + "\nkann nicht " + action +
                                                          " werden:\nSie ist keine gewöhnliche Datei.") == 0;
            }
        }
        return refused;
    };
    // A writer that waits for a reader: only the test's own reader takes its data.
    const pid_t writer = fork();
    if (writer == 0) {
        const int pipe = open("rohr", O_WRONLY);
        _exit(::write(pipe, "Daten", 5) == 5 ? 0 : 1);
    }
    wait_until_it_waits_in(writer, SYS_openat);
    EXPECT_TRUE(all_refused({"rohr", "verweis"}));
    if (waits_in(writer, SYS_openat)) {
        const int pipe = open("rohr", O_RDONLY);
        std::string data(10, '\0');
        data.resize(std::max<ssize_t>(read(pipe, data.data(), data.size()), 0));
        close(pipe);
        EXPECT_EQ(data, "Daten");
    } else {
        ADD_FAILURE() << "The writer was let through.";
        kill(writer, SIGKILL);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_EQ(status, 0);

    // A reader that waits for a writer: it gets the test's data whole.
    const pid_t reader = fork();
    if (reader == 0) {
        const int pipe = open("rohr", O_RDONLY);
        std::string data(10, '\0');
        data.resize(std::max<ssize_t>(read(pipe, data.data(), data.size()), 0));
        _exit(data == "Probe" ? 0 : 1);
    }
    wait_until_it_waits_in(reader, SYS_openat);
    EXPECT_TRUE(all_refused({"rohr", "verweis"}));
    EXPECT_TRUE(waits_in(reader, SYS_openat));
    const int pipe = open("rohr", O_WRONLY | O_NONBLOCK);
    EXPECT_EQ(::write(pipe, "Probe", 5), 5);
    close(pipe);
    waitpid(reader, &status, 0);
    EXPECT_EQ(status, 0);

    // With nobody at the other end, for a user who may write the pipe but not read it. 142 if it hangs.
    ASSERT_EQ(chmod(".", 0755), 0);
    ASSERT_EQ(chown("rohr", 65534, 65534), 0);
    ASSERT_EQ(chmod("rohr", 0200), 0);
    EXPECT_EQ(in_child([&] {
                  alarm(10);
                  return as_nobody() && all_refused({"rohr", "verweis"}) ? 0 : 1;
              }),
              0);

    // A device whose opening makes a new terminal.
    const int watch = inotify_init1(IN_NONBLOCK);
    if (watch < 0 || inotify_add_watch(watch, "/dev/pts", IN_CREATE) < 0) {
        GTEST_SKIP() << "The terminals that the system makes cannot be watched.";
    }
    EXPECT_TRUE(all_refused({"terminal"}));
    alignas(inotify_event) char events[4096];
    EXPECT_EQ(read(watch, events, sizeof events), -1);
    close(watch);
}

TEST_F(FilesTest, ANewFileHasTheRightsThatTheSystemGivesAnyNewFileThere) {
    // Without a default ACL, the umask decides.
    EXPECT_EQ(in_child([] {
                  umask(027);
                  replace_file("eng.txt", "neu");
                  append_to_file("dazu.txt", "neu");
                  return 0;
              }),
              0);
    EXPECT_EQ(status("eng.txt").st_mode & 07777, 0640);
    EXPECT_EQ(status("dazu.txt").st_mode & 07777, 0640);

    // With one, the ACL decides, however many entries it has.
    ASSERT_TRUE(QDir().mkdir("vorgabe"));
    std::string entries_of_acl = "u::rw,g::r,o::-,m::rw";
    for (int user = 20001; user <= 20070; ++user) {
        entries_of_acl += ",u:" + std::to_string(user) + ":r";
    }
    if (!run("setfacl -d -m " + entries_of_acl + " vorgabe")) {
        GTEST_SKIP() << "setfacl is missing, or the file system of the temporary folder takes no ACLs.";
    }
    // As the shell makes a file there.
    ASSERT_TRUE(run(": > vorgabe/offen.txt"));
    const auto made_by_the_system = rights("vorgabe/offen.txt");
    ASSERT_EQ(std::get<2>(made_by_the_system), 0660);
    create_file("vorgabe/bericht.txt", "neu");
    replace_file("vorgabe/neu.txt", "neu");
    append_to_file("vorgabe/dazu.txt", "neu");
    for (const std::string name : {"bericht.txt", "neu.txt", "dazu.txt"}) {
        EXPECT_EQ(rights("vorgabe/" + name), made_by_the_system) << name;
    }
    // Also where the file system cannot make a file without a name, nor name a new one but anew.
    {
        const faults::Fault no_file_without_a_name(
            faults::openat, +[](int flags) { return (flags & O_TMPFILE) == O_TMPFILE ? EOPNOTSUPP : 0; });
        replace_file("vorgabe/anders.txt", "neu");
        const NamingInForce in_force(namings.back());
        create_file("vorgabe/ohne Verweis.txt", "neu");
    }
    EXPECT_EQ(rights("vorgabe/anders.txt"), made_by_the_system);
    EXPECT_EQ(rights("vorgabe/ohne Verweis.txt"), made_by_the_system);
    EXPECT_EQ(entries("vorgabe"), (QStringList{"anders.txt", "bericht.txt", "dazu.txt", "neu.txt",
                                               "offen.txt", "ohne Verweis.txt"}));
}

bool is_folder(int fd) {
    struct stat file {};
    return fstat(fd, &file) == 0 && S_ISDIR(file.st_mode);
}

TEST_F(FilesTest, ASyncThatFailsIsReportedAsWhatItMeans) {
    write("alt.txt", "alt");
    {
        // Of the folder: the file is written, but the system does not say that it stays after a crash.
        const faults::Fault failing(
            faults::fsync, +[](int fd) { return is_folder(fd) ? EIO : 0; });
        for (const std::string name : {"alt.txt", "neu.txt"}) {
            EXPECT_THAT([&] { replace_file(qt(name), "neu"); },
                        testing::ThrowsMessage<FileError>(
                            HasSubstr("Die Datei\n" + name +
                                      "\nist geschrieben, doch das System kann nicht bestätigen,\ndass ihr "
                                      "Verzeichnis sie behält:\nDer Datenträger meldet einen Fehler.")));
            EXPECT_EQ(content(name), "neu");
        }
        append_to_file("alt.txt", "dazu");
    }
    EXPECT_EQ(content("alt.txt"), "neu\r\ndazu");
    {
        // Of a folder on a file system that syncs no folders: nothing to report.
        const faults::Fault cannot(
            faults::fsync, +[](int fd) { return is_folder(fd) ? EINVAL : 0; });
        replace_file("neu.txt", "neuer");
    }
    EXPECT_EQ(content("neu.txt"), "neuer");
    {
        // Of the new content: the old one stays, and no new file is made.
        const faults::Fault failing(
            faults::fsync, +[](int fd) { return is_folder(fd) ? 0 : EIO; });
        for (const std::string name : {"alt.txt", "leer.txt"}) {
            EXPECT_THAT(
                [&] { replace_file(qt(name), "anders"); },
                testing::ThrowsMessage<FileError>(HasSubstr(name + "\nkann nicht geschrieben werden:")));
        }
    }
    EXPECT_EQ(content("alt.txt"), "neu\r\ndazu");
    EXPECT_EQ(entries(), (QStringList{"alt.txt", "neu.txt"}));
}

/// What another program puts under the name of a new file just before the draft takes it: a link to the
/// user's private file, or else a file of its own.
bool link_meanwhile = false;

int put_meanwhile(int folder, const char* name, unsigned flags) {
    if ((flags & RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (link_meanwhile) {
        symlinkat("privat.txt", folder, name);
    } else {
        const int file = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL, 0666);
        ::write(file, "fremd", 5);
        close(file);
    }
    return naming.renaming;
}

/// Whether the descriptor is that of the new file "verloren.txt", or of a draft.
bool is_lost(int fd) {
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd)).filename() == "verloren.txt";
}

bool is_draft(int fd) {
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd))
        .filename()
        .string()
        .starts_with(".lumarith-");
}

/// How often "verloren.txt" has been synced.
int syncs = 0;

/// As another member of the group may, where the drafts are his to write.
void cut_the_drafts_short() {
    for (const QString& entry : entries()) {
        if (entry.startsWith(".lumarith-")) {
            truncate(entry.toStdString().c_str(), 0);
        }
    }
}

/// What befalls a new file that is made under its name and written then, before it is complete, and the
/// content of what stands under its name after the save, if anything.
struct Mishap {
    std::string what;
    int (*sync)(int fd);
    int (*opened)(const char* name, int flags);
    std::string reason;
    std::optional<std::string> left;
};

const std::string disk_error = "Der Datenträger meldet einen Fehler.";
const std::string written_meanwhile = "Ein anderes Programm schreibt sie gerade.";

const std::vector<Mishap> mishaps{
    {"the disk fails its sync", +[](int fd) { return is_lost(fd) ? EIO : 0; }, nullptr, disk_error,
     std::nullopt},
    {"the disk fails the sync of its rights", +[](int fd) { return is_lost(fd) && ++syncs == 2 ? EIO : 0; },
     nullptr, disk_error, std::nullopt},
    {"it is removed meanwhile, and the disk fails its sync",
     +[](int fd) { return is_lost(fd) && unlink("verloren.txt") == 0 ? EIO : 0; }, nullptr, disk_error,
     std::nullopt},
    {"another program renames it away and puts a file of its own in its place, and the disk fails its sync",
     +[](int fd) {
         if (!is_lost(fd) || rename("verloren.txt", "weg.txt") != 0) {
             return 0;
         }
         write("verloren.txt", "fremd");
         return EIO;
     },
     nullptr, disk_error, "fremd"},
    {"the draft is cut short before its size is known",
     +[](int fd) {
         if (is_draft(fd)) {
             cut_the_drafts_short();
         }
         return 0;
     },
     nullptr, written_meanwhile, std::nullopt},
    {"the draft is cut short once the new file is made", nullptr,
     +[](const char* name, int flags) {
         if ((flags & O_CREAT) != 0 && std::string_view(name) == "verloren.txt") {
             cut_the_drafts_short();
         }
         return 0;
     },
     written_meanwhile, std::nullopt}};

TEST_F(FilesTest, ANewFileIsMadeAndReplacesNothingHoweverTheSystemNamesIt) {
    // As the system makes a new file here.
    write("muster.txt", "");
    const mode_t made_here = status("muster.txt").st_mode & 07777;
    write("alt.txt", "alt");
    write("privat.txt", "privat");
    for (const Naming& way : namings) {
        const NamingInForce in_force(way);
        for (const auto save : {&create_file, &replace_file, &append_to_file}) {
            unlink("neu.txt");
            save("neu.txt", "neu");
            EXPECT_EQ(content("neu.txt"), "neu") << way.what;
            EXPECT_EQ(status("neu.txt").st_nlink, 1) << way.what;
            EXPECT_EQ(status("neu.txt").st_mode & 07777, made_here) << way.what;
        }
        replace_file("alt.txt", way.what);
        EXPECT_EQ(content("alt.txt"), way.what);
        if (way.linking != 0) {
            // A new file that cannot be completed is not left behind, and says why, but what another program
            // has put under its name is kept.
            for (const Mishap& mishap : mishaps) {
                syncs = 0;
                const faults::Fault syncing(faults::fsync, mishap.sync);
                const faults::Fault opening(faults::opened, mishap.opened);
                EXPECT_THAT([] { create_file("verloren.txt", "neu"); },
                            testing::ThrowsMessage<FileError>(
                                HasSubstr("verloren.txt\nkann nicht geschrieben werden:\n" + mishap.reason)))
                    << way.what << ", " << mishap.what;
                EXPECT_EQ(
                    QFileInfo::exists("verloren.txt") ? std::optional(content("verloren.txt")) : std::nullopt,
                    mishap.left)
                    << way.what << ", " << mishap.what;
                unlink("verloren.txt");
                unlink("weg.txt");
            }
        }

        const faults::Fault put(faults::renameat2, &put_meanwhile);
        for (const bool link : {true, false}) {
            link_meanwhile = link;
            unlink("bericht.txt");
            EXPECT_THAT([] { replace_file("bericht.txt", "neu"); },
                        testing::ThrowsMessage<FileError>(
                            HasSubstr("bericht.txt\nkann nicht geschrieben werden:\n" + taken)))
                << link << way.what;
            EXPECT_EQ(content("privat.txt"), "privat");
            EXPECT_EQ(content("bericht.txt"), link ? "privat" : "fremd");
        }
        EXPECT_EQ(entries(), (QStringList{"alt.txt", "bericht.txt", "muster.txt", "neu.txt", "privat.txt"}))
            << way.what;
    }
}

TEST_F(FilesTest, ANewFileMadeUnderItsNameOnADiskThatFillsMeanwhileIsNotLeftInPart) {
    // Room for the draft, the first piece of its copy and a part of the last one, where the system can
    // neither rename so nor link.
    ASSERT_TRUE(QDir().mkdir("platte"));
    const int outcome = in_child([] {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("platte", "platte", "tmpfs", 0, "size=180k") != 0) {
            return 3;
        }
        const NamingInForce in_force({"made anew where links are refused", EINVAL, EPERM});
        const bool refused =
            fails_with([] { create_file("platte/bericht.txt", std::string(100 << 10, 'x')); },
                       "bericht.txt\nkann nicht geschrieben werden:\nDer Datenträger ist voll.") == 0;
        return refused && entries("platte").isEmpty() ? 0 : 1;
    });
    if (outcome == 3) {
        GTEST_SKIP() << "Only root can mount a small disk, in a namespace of mounts of its own.";
    }
    EXPECT_EQ(outcome, 0);
}

/// Another pupil, in a process of his own, who acts each time that a save, in a process that has been made
/// since, lets him, while the save waits for him.
class OtherPupil {
public:
    OtherPupil(uid_t user, gid_t group, const std::function<void()>& act) {
        int asks[2];
        int answers[2];
        EXPECT_EQ(pipe(asks), 0);
        EXPECT_EQ(pipe(answers), 0);
        process_ = fork();
        if (process_ == 0) {
            close(asks[1]);
            close(answers[0]);
            if (!as_user(user, group)) {
                _exit(3);
            }
            char byte = 0;
            while (read(asks[0], &byte, 1) == 1) {
                act();
                if (::write(answers[1], "!", 1) != 1) {
                    _exit(1);
                }
            }
            _exit(0);
        }
        close(asks[0]);
        close(answers[1]);
        asks_ = asks[1];
        answers_ = answers[0];
    }
    OtherPupil(const OtherPupil&) = delete;
    OtherPupil& operator=(const OtherPupil&) = delete;
    ~OtherPupil() {
        close(asks_);
        close(answers_);
        int status = 0;
        waitpid(process_, &status, 0);
        EXPECT_EQ(status, 0);
    }

    /// In the process of the save.
    static void let_act() {
        char done = 0;
        if (::write(asks_, "?", 1) == 1) {
            read(answers_, &done, 1);
        }
    }

private:
    static inline int asks_ = -1;
    static inline int answers_ = -1;
    pid_t process_ = -1;
};

/// What the other pupil does in the folder of the group: he renames each hidden file of the program that is
/// not his away, and leaves a file of his own under its name. If `chosen`, he takes the name of the report
/// too.
void take_the_hidden_names(uid_t his, bool chosen) {
    static int renamed = 0;
    for (const QString& entry : entries("gruppe")) {
        const std::string name = "gruppe/" + entry.toStdString();
        if (entry.startsWith(".lumarith-") && status(name).st_uid != his &&
            (rename(name.c_str(), ("gruppe/weg " + std::to_string(++renamed)).c_str()) != 0 ||
             !(std::ofstream(name) << "seins"))) {
            _exit(4);
        }
    }
    const int report = chosen ? open("gruppe/bericht.txt", O_WRONLY | O_CREAT | O_EXCL, 0644) : -1;
    if (chosen && (report < 0 || ::write(report, "seins", 5) != 5) && errno != EEXIST) {
        _exit(5);
    }
    close(report);
}

TEST_F(FilesTest, ADraftOrProbeIsRemovedOnlyWhileItIsTheProgramsOwn) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "Two pupils who share a folder need root to make.";
    }
    // A folder of the group without the sticky bit, where each may rename and remove what the other made.
    ASSERT_EQ(chmod(".", 0755), 0);
    ASSERT_TRUE(QDir().mkdir("gruppe"));
    ASSERT_EQ(chown("gruppe", 0, klasse), 0);
    ASSERT_EQ(chmod("gruppe", 02770), 0);
    // Without files that have no name, the rights of a new file are found by a probe that has one.
    const faults::Fault no_file_without_a_name(
        faults::openat, +[](int flags) { return (flags & O_TMPFILE) == O_TMPFILE ? EOPNOTSUPP : 0; });
    const auto save = [&](const std::string& refusal) {
        return in_child([&] {
            if (!as_user(pupil, klasse)) {
                return 3;
            }
            if (refusal.empty()) {
                create_file("gruppe/bericht.txt", "neu");
                return 0;
            }
            return fails_with([] { create_file("gruppe/bericht.txt", "neu"); },
                              "gruppe/bericht.txt\nkann nicht geschrieben werden:\n" + refusal);
        });
    };
    // What stands in the folder, and whose it is.
    const auto folder = [&] {
        std::map<std::string, std::string> files;
        for (const QString& entry : entries("gruppe")) {
            const std::string name = "gruppe/" + entry.toStdString();
            const std::string shown = entry.startsWith(".lumarith-") ? ".lumarith-"
                                      : entry.startsWith("weg ")     ? "weg"
                                                                     : entry.toStdString();
            files[shown] += (files[shown].empty() ? "" : ", ") +
                            (status(name).st_uid == classmate ? "seins" : content(name));
            QFile::remove(qt(name));
        }
        return files;
    };
    using Folder = std::map<std::string, std::string>;
    for (const Naming& way : namings) {
        const NamingInForce in_force(way);
        {
            // As soon as the draft or the probe is made, he renames it away and leaves a file of his own
            // under its name, and takes the name that the pupil chose.
            const faults::Fault letting_him_act(
                faults::opened, +[](const char* name, int flags) {
                    if ((flags & O_CREAT) != 0 && std::string_view(name).starts_with(".lumarith-")) {
                        OtherPupil::let_act();
                    }
                    return 0;
                });
            const OtherPupil renaming(classmate, klasse, [&] { take_the_hidden_names(classmate, true); });
            EXPECT_EQ(save(taken), 0) << way.what;
        }
        EXPECT_EQ(folder(),
                  (Folder{{".lumarith-", "seins, seins"}, {"bericht.txt", "seins"}, {"weg", "neu, "}}))
            << way.what;
        if (way.renaming != 0 && way.linking == 0) {
            // Just after the new file has its name as a second name of the draft.
            const faults::Fault letting_him_act(
                faults::linked, +[](int /*folder*/, const char* /*name*/) {
                    OtherPupil::let_act();
                    return 0;
                });
            {
                const OtherPupil renaming(classmate, klasse,
                                          [&] { take_the_hidden_names(classmate, false); });
                EXPECT_EQ(save(""), 0) << way.what;
            }
            EXPECT_EQ(folder(), (Folder{{".lumarith-", "seins"}, {"bericht.txt", "neu"}, {"weg", "neu"}}))
                << way.what;
        }
    }
}

/// Whether a save has yet to meet the file that another program puts in the place of the report.
std::atomic<bool> file_to_come = false;

TEST_F(FilesTest, AReportThatIsReplacedOnceASaveHasLookedAtItIsWrittenAsItStandsThen) {
    const faults::Fault putting(
        faults::opened, +[](const char* name, int flags) {
            if ((flags & O_PATH) != 0 && std::string_view(name) == "bericht.txt" &&
                file_to_come.exchange(false)) {
                rename("anders.txt", name);
            }
            return 0;
        });
    for (const auto& [save, written] :
         {std::pair{&replace_file, "neu"}, {&append_to_file, "anders\r\nneu"}}) {
        write("bericht.txt", "alt");
        write("anders.txt", "anders");
        file_to_come = true;
        save("bericht.txt", "neu");
        EXPECT_FALSE(file_to_come);
        EXPECT_EQ(content("bericht.txt"), written);
        EXPECT_EQ(entries(), QStringList{"bericht.txt"});
    }
}

/// Whether a save has yet to meet the pipe that another program puts in the place of the report.
std::atomic<bool> pipe_to_come = false;

/// That other program: it puts the pipe "rohr" under the name of the report as soon as a save has looked at
/// it.
int put_pipe_in_place(const char* name, int flags) {
    if ((flags & O_PATH) != 0 && std::string_view(name).ends_with("bericht.txt") &&
        pipe_to_come.exchange(false)) {
        rename("rohr", name);
    }
    return 0;
}

TEST_F(FilesTest, APipeThatTakesTheReportsPlaceOnceASaveHasLookedAtItIsNeitherOpenedNorReplaced) {
    // A folder that others may write, as that of a class.
    ASSERT_EQ(chmod(".", 0777), 0);
    const faults::Fault putting(faults::opened, &put_pipe_in_place);
    // How the process that saves is made. Without /proc, a file that has been looked at is opened by its name
    // once more, and so is a pipe that has taken its place, though it is not written.
    const std::vector<std::tuple<std::string, std::function<bool()>, bool>> processes{
        {"as it is", [] { return true; }, true},
        {"by a user who may not write the report", [] { return as_nobody(); }, true},
        {"without /proc",
         [] {
             return unshare(CLONE_NEWNS) == 0 &&
                    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    mount("leer", "/proc", "tmpfs", 0, nullptr) == 0;
         },
         false}};
    std::string skipped;
    for (const auto& [how, make, unopened] : processes) {
        for (const auto save : {&replace_file, &append_to_file}) {
            write("bericht.txt", "alt");
            ASSERT_EQ(mkfifo("rohr", 0666), 0);
            ASSERT_EQ(chmod("rohr", 0666), 0);
            // Someone who waits to read the pipe.
            const pid_t reader = fork();
            if (reader == 0) {
                const int pipe = open("rohr", O_RDONLY);
                std::string data(10, '\0');
                data.resize(std::max<ssize_t>(read(pipe, data.data(), data.size()), 0));
                _exit(data == "Probe" ? 0 : 1);
            }
            wait_until_it_waits_in(reader, SYS_openat);
            pipe_to_come = true;
            const int outcome = in_child([&, &make = make] {
                return make() ? fails_with([&] { save("bericht.txt", "neu"); },
                                           "bericht.txt\nkann nicht geschrieben werden:\n")
                              : 3;
            });
            if (unopened) {
                EXPECT_TRUE(waits_in(reader, SYS_openat)) << how;
                const int pipe = open("bericht.txt", O_WRONLY | O_NONBLOCK);
                EXPECT_EQ(::write(pipe, "Probe", 5), 5) << how;
                close(pipe);
            } else {
                kill(reader, SIGKILL);
            }
            int reader_status = 0;
            waitpid(reader, &reader_status, 0);
            if (outcome == 3) {
                skipped += " Only root can save " + how + ".";
                unlink("bericht.txt");
                break;
            }
            EXPECT_EQ(outcome, 0) << how;
            EXPECT_TRUE(S_ISFIFO(status("bericht.txt").st_mode)) << how;
            if (unopened) {
                EXPECT_EQ(reader_status, 0) << how;
            }
            unlink("bericht.txt");
        }
    }
    if (!skipped.empty()) {
        GTEST_SKIP() << skipped;
    }
}

TEST_F(FilesTest, ANewFileIsMadeOnlyUnderANameThatIsStillFree) {
    // What another program has put under the name since the user chose it: a file that all may write, links
    // to a file and to nothing, and a pipe.
    write("privat.txt", "privat");
    write("fremd.txt", "fremd");
    ASSERT_EQ(chmod("fremd.txt", 0666), 0);
    ASSERT_EQ(symlink("privat.txt", "verweis.txt"), 0);
    ASSERT_EQ(symlink("nichts.txt", "ins Leere.txt"), 0);
    ASSERT_EQ(mkfifo("rohr.txt", 0666), 0);
    for (const Naming& way : namings) {
        const NamingInForce in_force(way);
        for (const std::string name : {"fremd.txt", "verweis.txt", "ins Leere.txt", "rohr.txt"}) {
            EXPECT_THAT([&] { create_file(qt(name), "neu"); },
                        testing::ThrowsMessage<FileError>(
                            HasSubstr(name + "\nkann nicht geschrieben werden:\n" + taken)))
                << way.what;
        }
    }
    EXPECT_EQ(content("privat.txt"), "privat");
    EXPECT_EQ(content("fremd.txt"), "fremd");
    EXPECT_EQ(entries(),
              (QStringList{"fremd.txt", "ins Leere.txt", "privat.txt", "rohr.txt", "verweis.txt"}));

    create_file("neu.txt", "neu");
    EXPECT_EQ(content("neu.txt"), "neu");
}

TEST_F(FilesTest, AFolderThatMayBeWrittenButNotReadTakesASave) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "Root reads every folder, and only root can act as another user.";
    }
    ASSERT_EQ(chmod(".", 0755), 0);
    ASSERT_TRUE(QDir().mkdir("postfach"));
    ASSERT_EQ(chmod("postfach", 0333), 0);
    EXPECT_EQ(in_child([] {
                  if (!as_nobody()) {
                      return 3;
                  }
                  replace_file("postfach/bericht.txt", "neu\r\n");
                  replace_file("postfach/bericht.txt", "neuer\r\n");
                  append_to_file("postfach/bericht.txt", "dazu\r\n");
                  return 0;
              }),
              0);
    EXPECT_EQ(content("postfach/bericht.txt"), "neuer\r\ndazu\r\n");
    EXPECT_EQ(entries("postfach"), QStringList{"bericht.txt"});
}

TEST_F(FilesTest, NamesAreTakenAsBytesAndALinkIsFollowedWithoutProc) {
    // A working folder whose name is no UTF-8, with the settings as a link to nothing.
    const std::string latin = "\xC4rger";
    ASSERT_EQ(mkdir(latin.c_str(), 0755), 0);
    EXPECT_EQ(in_child([&] {
                  if (chdir(latin.c_str()) != 0 || symlink("fehlt/LUMARITH.INI", "LUMARITH.INI") != 0) {
                      return 3;
                  }
                  replace_file("bericht.txt", "neu");
                  return fails_with(
                      [] { replace_file("LUMARITH.INI", "neu"); },
                      "LUMARITH.INI\nkann nicht geschrieben werden:\nSie ist ein Verweis auf eine "
                      "Datei, die nicht existiert:\n");
              }),
              0);
    EXPECT_EQ(content(latin + "/bericht.txt"), "neu");

    // Without /proc, where the system does not tell where a file that it has opened is.
    ASSERT_TRUE(QDir().mkdir("ziel"));
    write("ziel/bericht.txt", "alt\r\n");
    write("eigen.txt", "alt");
    ASSERT_EQ(symlink("ziel/bericht.txt", "verweis.txt"), 0);
    const int outcome = in_child([] {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("leer", "/proc", "tmpfs", 0, nullptr) != 0) {
            return 3;
        }
        replace_file("verweis.txt", "neu\r\n");
        append_to_file("verweis.txt", "dazu\r\n");
        replace_file("eigen.txt", "neu");
        return 0;
    });
    if (outcome == 3) {
        GTEST_SKIP() << "Only root can hide /proc, in a namespace of mounts of its own.";
    }
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(content("ziel/bericht.txt"), "neu\r\ndazu\r\n");
    EXPECT_EQ(content("eigen.txt"), "neu");
    EXPECT_TRUE(S_ISLNK(status("verweis.txt").st_mode));
    EXPECT_EQ(entries("ziel"), QStringList{"bericht.txt"});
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
