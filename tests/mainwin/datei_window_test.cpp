/*
 * Saves, lists and prints files through the main window, and checks the messages, the content of
 * the files and what is left in the folder. `DateiTest` enters the point P(3/4/0), by which a
 * report is recognised, and `DruckTest` builds on it for PDF files. Dialogs are announced in the
 * order in which they come, before the command that opens them. Failures of the system come from
 * objects that act while they live, such as a limit on file size or a function put before a system
 * call. Several tests count the entries of the current folder, so it has to start empty.
 */
#include <fstream>
#include <map>
#include <new>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/qt_text.h"
#include "support/main_window_fixture.h"
#include "support/system_faults.h"

namespace lumarith {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

const std::string save_caption = "Daten speichern unter . . .";
const std::string append_question = "Datei existiert schon;--> anhängen ?";

// Reads up to a million bytes. Beyond its bound read_file() throws FileError, as the check with
// /dev/zero expects, so this does not suit the large files of the listing test.
std::string content(const std::string& name) {
    return read_file(qt(name), 1'000'000);
}

// Returns the standard output alone. If the program cannot be started, or runs longer than Qt's
// default of 30 seconds, the check fails and the text may be empty or cut short.
std::string output_of(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished());
    return process.readAllStandardOutput().toStdString();
}

/// While it lives, no file can grow beyond a few bytes. Unlike a missing right, this stops root too.
class FullDisk {
public:
    // Only the soft limit is lowered, to 40 bytes. The hard one is kept, so the destructor can
    // raise the soft one again without special rights. The limit holds for the whole process, and
    // a write past it fails with EFBIG, provided that SIGXFSZ does not end the process first.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &old_limit_);
        const rlimit limit{40, old_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old_limit_); }

private:
    rlimit old_limit_{};
};

class DateiTest : public MainWindowTest {
protected:
    DateiTest() { enter(cm_punkt, "Punkt", {"3", "4", "0"}); }

    // Meant for a file that exists, since the question is announced each time. `Yes` appends the
    // report, `No` replaces the file and `NoButton` leaves it as it is. With an empty `error` no
    // error box is expected.
    void save(const std::string& name, QMessageBox::StandardButton append, const std::string& error = {}) {
        expect_file_dialog(save_caption, name);
        expect_box("Achtung", append_question, append);
        if (!error.empty()) {
            expect_box("Dateifehler !", error);
        }
        choose(window, cm_daten_speichern);
    }
};

TEST_F(DateiTest, OnlyAnExplicitNoReplacesAFile) {
    // Angle brackets, an ampersand, quotes and letters beyond ASCII have to reach the file system
    // unchanged. In UTF-8 the name is 170 bytes long, below the usual limit of 255.
    const std::string name = "Größe <b> & \"数\" " + std::string(150, 'x');
    expect_file_dialog(save_caption, name);
    choose(window, cm_daten_speichern);
    const std::string report = content(name);
    EXPECT_THAT(report, HasSubstr("P(3/4/0)" + linie(75) + "\r\n"));

    save(name, QMessageBox::Yes);
    EXPECT_EQ(content(name), report + report);

    save(name, QMessageBox::NoButton);
    expect_file_dialog(save_caption, name);
    expect_dialog("Achtung", [](QDialog& box) { box.close(); });
    choose(window, cm_daten_speichern);
    EXPECT_EQ(content(name), report + report);

    save(name, QMessageBox::No);
    EXPECT_EQ(content(name), report);
}

TEST_F(DateiTest, AFailedWriteIsReportedAndLeavesTheOldContent) {
    std::ofstream("alt.txt") << "bisher";
    std::ofstream("LUMARITH.INI") << "vorher";
    {
        const FullDisk full;
        save("alt.txt", QMessageBox::Yes,
             "alt.txt\nkann nicht geschrieben werden:\nDie Datei würde zu groß.");
        save("alt.txt", QMessageBox::No, "alt.txt\nkann nicht geschrieben werden");
        expect_box("Dateifehler !", "LUMARITH.INI");
        choose(window, cm_einstellungen_speichern);
    }
    EXPECT_EQ(content("alt.txt"), "bisher");
    EXPECT_EQ(content("LUMARITH.INI"), "vorher");
    // Just the two files: a failed write may leave no temporary file behind, not even a hidden
    // one.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden).size(), 2);

    EXPECT_THROW(replace_file("nirgends/neu.txt", "x"), FileError);
    // /dev/zero never ends and reports no useful size, so the bound has to be kept while reading.
    EXPECT_THROW(read_file("/dev/zero", 10), FileError);
}

TEST_F(DateiTest, AFileThatIsWrittenIsNotReportedAsNotWritten) {
    // The system cannot confirm that a folder keeps the new name of a file.
    const faults::Fault failing(
        faults::fsync, +[](int fd) {
            struct stat file {};
            // The function returns the error to fail with, or 0 to let the call go on. Only
            // folders fail here: syncing the file itself succeeds, and just the entry of its new
            // name stays unconfirmed.
            return fstat(fd, &file) == 0 && S_ISDIR(file.st_mode) ? EIO : 0;
        });
    const std::string written =
        "\nist geschrieben, doch das System kann nicht bestätigen,\ndass ihr Verzeichnis sie behält:\n";
    expect_file_dialog(save_caption, "bericht.txt");
    expect_box("Dateifehler !", "bericht.txt" + written);
    choose(window, cm_daten_speichern);
    EXPECT_THAT(content("bericht.txt"), HasSubstr("P(3/4/0)"));
    expect_box("Dateifehler !", "LUMARITH.INI" + written);
    choose(window, cm_einstellungen_speichern);
    EXPECT_THAT(content("LUMARITH.INI"), testing::Not(testing::IsEmpty()));
}

TEST_F(DateiTest, ReplacingKeepsLinksAndRightsAndTakesTheLongestName) {
    // 255 characters is the longest name that the usual Linux file systems take, so a temporary
    // name cannot be made by adding to this one.
    const QString name(255, 'x');
    replace_file(name, "alt");
    QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
    // Read back rather than compared with the rights set above, since QFile::permissions() also
    // reports those of the current user.
    const auto rights = QFile::permissions(name);
    QFile::link(name, "verweis");
    replace_file("verweis", "neu");
    EXPECT_EQ(content(name.toStdString()), "neu");
    EXPECT_EQ(QFile::permissions(name), rights);
}

TEST_F(DateiTest, SavedSettingsComeBackAtTheNextStart) {
    choose(window, cm_zehn_einheiten_mehr);
    for (int i = 0; i < 28; ++i) {
        click_button(window, "drehe_z");
    }
    expect_box("Einstellungen speichern", "Einstellungen sind gespeichert\nin der Datei: LUMARITH.INI .");
    choose(window, cm_einstellungen_speichern);

    // A second main window stands for the next start and has to take its settings from the file
    // just saved. The ten units added show as 20 on each axis, and the 28 clicks as an angle of 4
    // about z.
    const TLumMain next(signal);
    EXPECT_EQ(next.zustand().ansicht.einheiten, (Tripel<int>{20, 20, 20}));
    EXPECT_EQ(next.zustand().ansicht.drehwinkel, (Tripel<int>{0, 0, 4}));
}

TEST_F(DateiTest, AnyFileIsListedLineByLine) {
    std::string every_byte;
    for (int i = 0; i < 1000; ++i) {
        // The bytes run through 0 to 255 again and again. The line feed is replaced by 0, as it
        // would split the row.
        every_byte += static_cast<char>(i % 256 == '\n' ? 0 : i);
    }
    std::ofstream("liste.txt") << "H\xF6he\r\n\r\na\tb\n"
                               << every_byte << "\n"
                               << std::string(40, '\t') << "Ende\nohne Ende";
    expect_file_dialog("Daten lesen", "liste.txt");
    expect_dialog("Dateiausgabe", [](QDialog& dialog) {
        const QListView& list = *dialog.findChild<QListView*>();
        const QAbstractItemModel& rows = *list.model();
        const auto row = [&](int i) { return rows.index(i, 0).data().toString(); };
        EXPECT_EQ(rows.rowCount(), 6);
        EXPECT_EQ(row(0), "Höhe");
        EXPECT_EQ(row(1), "");
        EXPECT_EQ(row(2), "a       b");
        // A line is cut after 255 characters, counted before tabs are widened. The one tab among
        // them stands at column 9 and fills up to 16, so 7 blanks take the place of 1 character:
        // 255 + 6 = 261. The next row has only 44 characters in the file, and is shown whole
        // although it is 324 wide.
        EXPECT_EQ(row(3).size(), 255 + 6);  // its one tab is seven blanks wide
        EXPECT_EQ(row(4), QString(40 * 8, ' ') + "Ende");
        EXPECT_EQ(row(5), "ohne Ende");
        // Every row fits into the width that the list is given, the widest one too.
        const int width = rows.index(0, 0).data(Qt::SizeHintRole).toSize().width();
        for (int i = 0; i < rows.rowCount(); ++i) {
            EXPECT_GE(width, list.fontMetrics().horizontalAdvance(row(i))) << i;
        }
        // The key goes to the widget that has the focus, and must get from there to the dialog to
        // close it.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    });
    choose(window, cm_daten_lesen);
}

TEST_F(DateiTest, AFileIsTooLongOnlyBeyondTheBoundsOfTheListing) {
    // The number of rows, and the last one.
    using Ends = std::pair<int, std::string>;
    const std::string too_long = "(Die Datei ist zu lang und wird nur bis hier gezeigt.)";
    const auto listed = [&](const std::string& name) {
        Ends ends;
        expect_file_dialog("Daten lesen", name);
        expect_dialog("Dateiausgabe", [&](QDialog& dialog) {
            const QAbstractItemModel& rows = *dialog.findChild<QListView*>()->model();
            ends = {rows.rowCount(), rows.index(rows.rowCount() - 1, 0).data().toString().toStdString()};
            dialog.close();
        });
        choose(window, cm_daten_lesen);
        return ends;
    };
    // A million lines, with and without an end to the last, and one more.
    std::string lines;
    for (int i = 1; i <= 1'000'000; ++i) {
        lines += std::to_string(i) + "\r\n";
    }
    // A temporary stream closes its file at the end of the statement, so everything is written
    // before the listing reads it.
    std::ofstream("million.txt", std::ios::binary) << lines;
    EXPECT_EQ(listed("million.txt"), Ends(1'000'000, "1000000"));
    std::ofstream("ohne Ende.txt", std::ios::binary) << lines.substr(0, lines.size() - 2);
    EXPECT_EQ(listed("ohne Ende.txt"), Ends(1'000'000, "1000000"));
    // The line beyond the bound is not shown. The note takes its row, which makes 1,000,001 rows.
    std::ofstream("mehr.txt", std::ios::binary) << lines << "1000001";
    EXPECT_EQ(listed("mehr.txt"), Ends(1'000'001, too_long));

    // 128 MiB in lines of 1 KiB, and one byte more.
    const std::string line = std::string(1022, 'x') + "\r\n";
    {
        // 131,072 lines of 1,024 bytes are 134,217,728 bytes, exactly 128 MiB. The block closes
        // the stream, and so flushes it, before the file is listed.
        std::ofstream file("gross.txt", std::ios::binary);
        for (int i = 0; i < 128 * 1024; ++i) {
            file << line;
        }
    }
    EXPECT_EQ(listed("gross.txt"), Ends(131'072, std::string(255, 'x')));
    std::ofstream("gross.txt", std::ios::binary | std::ios::app) << "y";
    EXPECT_EQ(listed("gross.txt"), Ends(131'073, too_long));
}

const std::string pdf_caption = "In PDF-Datei drucken";
const std::string replace_question = "existiert schon. Ersetzen ?";

class DruckTest : public DateiTest {
protected:
    // Return in the field confirms the dialog. The next job then goes to this file without a file
    // dialog.
    void expect_set_up(const QString& file) {
        expect_dialog("Drucker einstellen", [file](QDialog& dialog) {
            auto* field = dialog.findChild<QLineEdit*>("filename");
            field->setText(QDir().absoluteFilePath(file));
            QTest::keyClick(field, Qt::Key_Return);
        });
    }

    /// Prints to a new file.
    void print(Frame& frame, int command, const std::string& file) {
        expect_box("Drucken", "drucken ?");
        expect_file_dialog(pdf_caption, file);
        choose(frame, command);
    }

    /// Saves the report to bericht.txt, after the question whether to append if it is `asked`, saves the
    /// settings and prints to bild.pdf, after the question whether to replace it if it is `asked`, and sees
    /// all refused.
    void expect_all_refused(const std::string& refusal, bool asked) {
        // Announces a question only if `asked`, so the same steps serve names under which the
        // program finds a file and names under which it finds none.
        const auto question = [&](const std::string& text, QMessageBox::StandardButton answer) {
            if (asked) {
                expect_box("Achtung", text, answer);
            }
        };
        for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
            expect_file_dialog(save_caption, "bericht.txt");
            question(append_question, answer);
            expect_box("Dateifehler !", "bericht.txt\n" + refusal);
            choose(window, cm_daten_speichern);
        }
        // The settings are saved without a file dialog or a question, so only the refusal is
        // announced.
        expect_box("Dateifehler !", "LUMARITH.INI\n" + refusal);
        choose(window, cm_einstellungen_speichern);
        expect_box("Drucken", "drucken ?");
        expect_file_dialog(pdf_caption, "bild.pdf");
        question(replace_question, QMessageBox::Yes);
        expect_box("Dateifehler !", "bild.pdf\n" + refusal);
        choose(window, cm_drucke_zeichnung);
    }
};

TEST_F(DruckTest, DrawingAndResultsAreTwoJobsWithTheirTitles) {
    // The file set up here serves the first job, the drawing. For the results a file is asked for
    // anew.
    expect_set_up("zeichnung.pdf");
    choose(window, cm_printer_init);
    expect_box("Drucken", "Zeichnung jetzt drucken ?");
    expect_box("Drucken", "Ergebnisse jetzt drucken ?");
    expect_file_dialog(pdf_caption, "daten.pdf");
    choose(window, cm_drucke_zeichnung_daten);
    EXPECT_THAT(output_of("pdfinfo", {"zeichnung.pdf"}), HasSubstr("Screendump"));
    EXPECT_THAT(output_of("pdfinfo", {"daten.pdf"}), HasSubstr("Datendump"));
    EXPECT_THAT(output_of("pdftotext", {"-layout", "daten.pdf", "-"}), HasSubstr("P(3/4/0)"));
}

TEST_F(DruckTest, CancellingPrintsNothingAndAFailedJobIsReported) {
    expect_set_up("nirgends/daten.pdf");
    choose(window, cm_printer_init);
    // Cancelling does not use up the file that was set up: the next job still goes to it, with no
    // file dialog between.
    expect_box("Drucken", "Zeichnung jetzt drucken ?", QMessageBox::Cancel);
    choose(window, cm_drucke_zeichnung);
    expect_box("Drucken", "Ergebnisse jetzt drucken ?");
    expect_box("Dateifehler !", "daten.pdf\nkann nicht geschrieben werden:\nDie Datei oder ihr Verzeichnis");
    choose(window, cm_drucke_daten);
}

TEST_F(DruckTest, AFailedJobLeavesTheOldPdfAndAPipeIsRefused) {
    std::ofstream("alt.pdf") << "bisher";
    {
        const FullDisk full;
        expect_box("Drucken", "drucken ?");
        expect_file_dialog(pdf_caption, "alt.pdf");
        expect_box("Achtung", replace_question, QMessageBox::Yes);
        expect_box("Dateifehler !", "alt.pdf\nkann nicht geschrieben werden:\nDie Datei würde zu groß.");
        choose(window, cm_drucke_zeichnung);
    }
    EXPECT_EQ(content("alt.pdf"), "bisher");
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden).size(), 1);

    // Opening a pipe to write normally waits until someone reads from it, so it has to be
    // recognised before that. It is refused without the question whether to replace it.
    ASSERT_EQ(mkfifo("rohr.pdf", 0600), 0);
    expect_set_up("rohr.pdf");
    choose(window, cm_printer_init);
    expect_box("Drucken", "drucken ?");
    expect_box("Dateifehler !", "keine gewöhnliche Datei");
    choose(window, cm_drucke_daten);
}

TEST_F(DruckTest, AFileThatHasAppearedSinceTheSetUpIsReplacedOnlyWithConsent) {
    // The file appears after the set-up and before the job. `expect_answers` is called where its
    // boxes come in turn, after the one that asks whether to print. The content of druck.pdf is
    // returned to tell whether it was replaced.
    const auto print_after_set_up = [&](const std::function<void()>& expect_answers) {
        QFile::remove("druck.pdf");
        expect_set_up("druck.pdf");
        choose(window, cm_printer_init);
        std::ofstream("druck.pdf") << "fremd";
        expect_box("Drucken", "drucken ?");
        expect_answers();
        choose(window, cm_drucke_zeichnung);
        return content("druck.pdf");
    };
    EXPECT_EQ(print_after_set_up([&] { expect_box("Achtung", replace_question, QMessageBox::NoButton); }),
              "fremd");
    EXPECT_EQ(print_after_set_up([&] {
                  // Return takes the default button, which does not replace the file but leads to
                  // a dialog for another name.
                  expect_dialog("Achtung", [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Return); });
                  expect_file_dialog(pdf_caption, "\"neu\".pdf");
              }),
              "fremd");
    EXPECT_THAT(content("\"neu\".pdf"), StartsWith("%PDF"));
    EXPECT_THAT(print_after_set_up([&] { expect_box("Achtung", replace_question, QMessageBox::Yes); }),
                StartsWith("%PDF"));
}

TEST_F(DruckTest, ASaveThroughALinkGoesOnlyToAFileThatExists) {
    // Left by another user in a folder that the class shares, pointing into one of the victim's.
    ASSERT_TRUE(QDir().mkdir("fremd"));
    for (const std::string name : {"bericht.txt", "LUMARITH.INI", "bild.pdf"}) {
        ASSERT_EQ(symlink(("fremd/" + name).c_str(), name.c_str()), 0);
    }
    const std::string refusal =
        "kann nicht geschrieben werden:\nSie ist ein Verweis auf eine Datei, die nicht existiert:\n";
    // The links lead to nothing yet, so the names count as free and no question comes.
    expect_all_refused(refusal, /*asked=*/false);
    EXPECT_EQ(QDir("fremd").entryList(QDir::Files | QDir::Hidden), QStringList());

    // With a target in place the same links are followed: the report is appended to it and the PDF
    // replaces its content. The links have to stay, since a new file put in their place would
    // leave the target as it was.
    std::ofstream("fremd/bericht.txt") << "alt\r\n";
    std::ofstream("fremd/bild.pdf") << "alt";
    save("bericht.txt", QMessageBox::Yes);
    expect_box("Drucken", "drucken ?");
    expect_file_dialog(pdf_caption, "bild.pdf");
    expect_box("Achtung", replace_question, QMessageBox::Yes);
    choose(window, cm_drucke_zeichnung);
    EXPECT_THAT(content("fremd/bericht.txt"), StartsWith("alt\r\n"));
    EXPECT_THAT(content("fremd/bericht.txt"), HasSubstr("P(3/4/0)"));
    EXPECT_THAT(content("fremd/bild.pdf"), StartsWith("%PDF"));
    EXPECT_TRUE(QFileInfo("bericht.txt").isSymLink());
    EXPECT_TRUE(QFileInfo("bild.pdf").isSymLink());
}

/// The error with which the system refuses a second name for a file.
int link_error = 0;

TEST_F(DruckTest, AReportAPdfAndTheSettingsAreSavedWhereTheSystemCanNeitherRenameSoNorLink) {
    // Without RENAME_NOREPLACE the call goes on, so plain renaming still works. EINVAL is what
    // Linux returns where a file system lacks that flag.
    const faults::Fault no_noreplace(
        faults::renameat2,
        +[](int, const char*, unsigned flags) { return (flags & RENAME_NOREPLACE) ? EINVAL : 0; });
    const faults::Fault no_link(
        faults::linkat, +[](int, const char*) { return link_error; });
    // EPERM comes from file systems without hard links, ENOSYS where the call itself is missing.
    for (const int error : {EPERM, ENOSYS}) {
        // Handed over in a variable outside the test, because the function given to `Fault` is a
        // plain pointer and cannot capture.
        link_error = error;
        expect_file_dialog(save_caption, "bericht.txt");
        choose(window, cm_daten_speichern);
        expect_box("Einstellungen speichern", "Einstellungen sind gespeichert");
        choose(window, cm_einstellungen_speichern);
        print(window, cm_drucke_zeichnung, "bild.pdf");
        const std::string report = content("bericht.txt");
        EXPECT_THAT(report, HasSubstr("P(3/4/0)"));
        EXPECT_THAT(content("LUMARITH.INI"), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(content("bild.pdf"), StartsWith("%PDF"));
        // A file that exists is replaced as before.
        save("bericht.txt", QMessageBox::No);
        EXPECT_EQ(content("bericht.txt"), report);
        // The list is exact, so a temporary file left behind would show. QDir sorts by name
        // without regard to case, which puts LUMARITH.INI last.
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"bericht.txt", "bild.pdf", "LUMARITH.INI"}));
        for (const char* name : {"LUMARITH.INI", "bericht.txt", "bild.pdf"}) {
            QFile::remove(name);
        }
    }
}

/// Another program, which puts a link to the user's homework under a report's or a PDF's name as soon as the
/// program has looked at it, once the user has chosen it.
int take_the_name(const char* name) {
    const std::string_view looked(name);
    // The file dialog may look at the name too, and that must not trigger this, hence the test for
    // a modal widget. A name may arrive with a folder in front, so just its end is compared. On
    // later calls the name is taken, and symlink() fails without effect.
    if (QApplication::activeModalWidget() == nullptr &&
        (looked.ends_with("bericht.txt") || looked.ends_with("bild.pdf"))) {
        symlink("hausaufgabe.txt", name);
    }
    return 0;
}

TEST_F(DruckTest, ANameThatWasFreeWhenItWasChosenIsNotWrittenThroughOnceTaken) {
    std::ofstream("hausaufgabe.txt") << "Hausaufgabe";
    const faults::Fault taking(faults::lstat, &take_the_name);
    const std::string refusal =
        "kann nicht geschrieben werden:\nEin anderes Programm hat den Namen inzwischen vergeben.";
    // No question about an existing file is announced: the name was free when it was chosen and is
    // taken only afterwards.
    expect_file_dialog(save_caption, "bericht.txt");
    expect_box("Dateifehler !", "bericht.txt\n" + refusal);
    choose(window, cm_daten_speichern);
    expect_box("Drucken", "drucken ?");
    expect_file_dialog(pdf_caption, "bild.pdf");
    expect_box("Dateifehler !", "bild.pdf\n" + refusal);
    choose(window, cm_drucke_zeichnung);
    EXPECT_EQ(content("hausaufgabe.txt"), "Hausaufgabe");
    EXPECT_TRUE(QFileInfo("bericht.txt").isSymLink());
    EXPECT_TRUE(QFileInfo("bild.pdf").isSymLink());
    // The homework and the two links, which QDir counts as files because they lead to one. No
    // temporary file may remain.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden).size(), 3);
}

/// While it lives, the system follows a link in a folder that all may write only for its owner or the
/// folder's. Skips where the system cannot do this.
class ProtectedLinks {
public:
    // This is a setting of the kernel, and so of the whole machine. It is read back into `on_`,
    // because writing it without root fails without a message. If it cannot be read, both values
    // stay -1 and on() is false.
    ProtectedLinks() {
        std::ifstream("/proc/sys/fs/protected_symlinks") >> old_;
        if (old_ != 1) {
            std::ofstream("/proc/sys/fs/protected_symlinks") << 1;
        }
        std::ifstream("/proc/sys/fs/protected_symlinks") >> on_;
    }
    ~ProtectedLinks() {
        // Puts the old value back only if this object has changed it.
        if (old_ != 1 && on_ == 1) {
            std::ofstream("/proc/sys/fs/protected_symlinks") << old_;
        }
    }
    bool on() const { return on_ == 1; }

private:
    int old_ = -1;
    int on_ = -1;
};

TEST_F(DruckTest, ALinkOfAnotherUserInASharedFolderIsAskedAboutAndRefusedAsTheSystemDoes) {
    const ProtectedLinks protection;
    if (geteuid() != 0 || !protection.on()) {
        GTEST_SKIP() << "The protection of links in shared folders needs root to turn it on, and a link of "
                        "another user needs root to make.";
    }
    // The pupil's own files, and a folder of the class in which another user has left links to them.
    ASSERT_TRUE(QDir().mkdir("privat"));
    ASSERT_TRUE(QDir().mkdir("klasse"));
    // The protection applies in folders that are sticky and writable for all, which 01777 makes
    // this one.
    ASSERT_EQ(chmod("klasse", 01777), 0);
    for (const std::string name : {"bericht.txt", "LUMARITH.INI", "bild.pdf"}) {
        std::ofstream("privat/" + name) << "Hausaufgabe";
        ASSERT_EQ(chmod(("privat/" + name).c_str(), 0600), 0);
        const std::string link = "klasse/" + name;
        ASSERT_EQ(symlink(QDir().absoluteFilePath(qt("privat/" + name)).toStdString().c_str(), link.c_str()),
                  0);
        // lchown() changes the owner of the link and not of its target. The link then belongs
        // neither to the user who follows it nor to the owner of the folder, the case in which the
        // kernel refuses.
        ASSERT_EQ(lchown(link.c_str(), 65534, 65534), 0);
    }
    // The names used from here on are bare ones, so the links are met only from within this
    // folder.
    ASSERT_TRUE(QDir::setCurrent("klasse"));
    const std::string refusal = "kann nicht geschrieben werden:\nDie Berechtigung fehlt.";
    expect_all_refused(refusal, /*asked=*/true);
    ASSERT_TRUE(QDir::setCurrent(".."));
    for (const std::string name : {"bericht.txt", "LUMARITH.INI", "bild.pdf"}) {
        EXPECT_EQ(content("privat/" + name), "Hausaufgabe") << name;
        EXPECT_TRUE(QFileInfo(qt("klasse/" + name)).isSymLink()) << name;
    }
    // With QDir::System even a link that leads nowhere would be listed, so the three entries are
    // the links and nothing else.
    EXPECT_EQ(QDir("klasse")
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              3);
}

TEST_F(DruckTest, ALackOfMemoryIsReported) {
    Printing printing(window);
    expect_set_up("bild.pdf");
    printing.set_up();
    expect_box("Drucken", "?");
    expect_box("Drucken", "Der Arbeitsspeicher reicht nicht.");
    // The job fails while its drawing is made. print() has to catch the exception, report it in a
    // box and leave no file. The file was set up beforehand, so no file dialog comes.
    printing.print(
        {"Screendump", "?"}, [](int) -> Drawing { throw std::bad_alloc(); }, set_color_print());
    EXPECT_FALSE(QFileInfo::exists("bild.pdf"));
}

TEST_F(DruckTest, ADrawingPrintsTheSameFromAnyWindowWithLabelsThatCanBeRead) {
    choose(window, cm_dreieck);
    choose(window, cm_aff_abb);
    for (const auto& [frame, command] :
         {std::pair<Frame*, int>{&window, cm_drucke_zeichnung}, {frames()[0], 411}, {frames()[1], 102}}) {
        std::vector<std::string> pictures;
        for (const QSize size : {QSize(1024, 700), QSize(3840, 2100)}) {
            frame->showNormal();
            frame->resize(size);
            settle();
            QFile::remove("bild.pdf");
            print(*frame, command, "bild.pdf");
            // The rendered pictures are compared and not the files, since a PDF may hold the time
            // at which it was made.
            pictures.push_back(output_of("pdftoppm", {"-r", "40", "bild.pdf"}));
        }
        EXPECT_TRUE(pictures[0] == pictures[1]) << command;
        const std::string fonts = output_of("pdftohtml", {"-xml", "-zoom", "1", "-stdout", "bild.pdf"});
        const std::string size = "size=\"";
        ASSERT_THAT(fonts, HasSubstr(size));
        // With a zoom of 1 the sizes come in points. The number behind the first `size="` is
        // taken, and std::stod stops at the closing quote.
        EXPECT_GE(std::stod(fonts.substr(fonts.find(size) + size.size())), 8) << command;
    }
}

TEST_F(DruckTest, WideAndLongResultsArePrintedWhole) {
    Page page(14);
    page.text("Anfang" + linie(200, '.') + "Ende");
    for (int i = 1; i <= 300; ++i) {
        // The numbers run from 1001 to 1300 at the top and from 2001 to 2300 at the bottom, so
        // none can be taken for a part of the names v1 to v300.
        page.formel("v" + std::to_string(i) + "=" + spalte({1000.0 + i, 0, 2000.0 + i}));
    }
    Printing printing(window);
    expect_set_up("lang.pdf");
    printing.set_up();
    expect_box("Drucken", "?");
    printing.print({"Datendump", "?"}, page);

    const QString text = qt(output_of("pdftotext", {"-layout", "lang.pdf", "-"}));
    EXPECT_THAT(text.toStdString(), StartsWith("Anfang" + linie(200, '.') + "Ende"));
    // pdftotext ends each page with a form feed, and without SkipEmptyParts an empty sheet would
    // follow the last.
    const QStringList sheets = text.split('\f', Qt::SkipEmptyParts);
    EXPECT_GT(sheets.size(), 1);
    for (int i = 1; i <= 300; ++i) {
        const QStringList with_top = sheets.filter(QString::number(1000 + i));
        // Top and bottom of a column have to be on the same sheet: for i = 7 the one sheet with
        // 1007 must hold 2007 too.
        ASSERT_EQ(with_top.size(), 1) << i;
        EXPECT_TRUE(with_top.front().contains(QString::number(2000 + i))) << i;
    }
}

/// The printed sheet, as a picture of 50 dots per inch or more.
QImage sheet(const std::string& pdf, int dpi = 50) {
    const std::string ppm = output_of("pdftoppm", {"-r", QString::number(dpi), "-singlefile", qt(pdf)});
    return QImage::fromData(QByteArray::fromStdString(ppm), "PPM");
}

bool coloured(QColor c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
}

int count_pixels(const QImage& image, const std::function<bool(QColor)>& which) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += which(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

/// The most of the square, away from its lines, is paper.
double share_of_paper(const QImage& sheet) {
    int paper = 0;
    int all = 0;
    // Looks at every third pixel both ways, from a tenth to nine tenths of the width and from a
    // tenth to half of the height. Only pure white counts as paper, not a softened edge.
    for (int y = sheet.height() / 10; y < sheet.height() / 2; y += 3) {
        for (int x = sheet.width() / 10; x < sheet.width() * 9 / 10; x += 3) {
            paper += sheet.pixelColor(x, y) == Qt::white ? 1 : 0;
            ++all;
        }
    }
    return 1.0 * paper / all;
}

bool green(QColor c) {
    // The largest channel must stand alone: yellow, with red and green equal, is neither green nor
    // blue.
    return coloured(c) && c.green() > std::max(c.red(), c.blue());
}

bool blue(QColor c) {
    return coloured(c) && c.blue() > std::max(c.red(), c.green());
}

bool black(QColor c) {
    return std::max({c.red(), c.green(), c.blue()}) < 80;
}

TEST_F(DruckTest, ADrawingIsPrintedBlackOnWhiteWithItsFixedColoursUnlessInGrey) {
    // A triangle's heights are green and its perpendicular bisectors blue, on paper too. All else is black,
    // and the grid takes some of the paper. The heights are darkened until they can be read on paper, and on
    // until they stand apart from the dark green of a second plane's trace lines.
    choose(window, cm_dreieck);
    Frame& dreieck = *frames()[0];
    choose(dreieck, 504);
    choose(dreieck, 505);
    for (const auto& [mode, file] : {std::pair{"color", "farbe.pdf"}, {"grayscale", "grau.pdf"}}) {
        expect_dialog("Drucker einstellen", [mode, file](QDialog& dialog) {
            // The mode has to be clicked before Return closes the dialog, so expect_set_up() does
            // not serve here.
            dialog.findChild<QRadioButton*>(mode)->click();
            auto* field = dialog.findChild<QLineEdit*>("filename");
            field->setText(QDir().absoluteFilePath(file));
            QTest::keyClick(field, Qt::Key_Return);
        });
        choose(dreieck, 416);
        expect_box("Drucken", "drucken ?");
        choose(dreieck, 411);
    }
    const QImage farbe = sheet("farbe.pdf");
    EXPECT_GT(share_of_paper(farbe), 0.8);
    EXPECT_GT(count_pixels(farbe, green), 100);
    EXPECT_GT(count_pixels(farbe, blue), 100);
    // Whatever is coloured must be green or blue. A red pixel would count on the left side alone.
    EXPECT_EQ(count_pixels(farbe, coloured), count_pixels(farbe, green) + count_pixels(farbe, blue));
    EXPECT_GT(count_pixels(farbe, black), 500);
    std::map<QRgb, int> greens;
    // This relies on lines wide enough at 300 dots per inch for their pure colour to outnumber the
    // blends at their edges. The most frequent green is then the colour of the heights.
    const QImage fine = sheet("farbe.pdf", 300);
    for (int y = 0; y < fine.height(); ++y) {
        for (int x = 0; x < fine.width(); ++x) {
            if (green(fine.pixelColor(x, y))) {
                ++greens[fine.pixel(x, y)];
            }
        }
    }
    const auto most = std::ranges::max_element(greens, {}, [](const auto& green) { return green.second; });
    // Without a green pixel max_element() returns end(), which must not be dereferenced.
    ASSERT_NE(most, greens.end());
    EXPECT_EQ(QColor(most->first), QColor(0, 130, 0));

    const QImage grau = sheet("grau.pdf");
    EXPECT_GT(share_of_paper(grau), 0.8);
    EXPECT_EQ(count_pixels(grau, coloured), 0);
    EXPECT_GT(count_pixels(grau, black), 500);
}

TEST_F(DruckTest, EveryFrameDrawsOnWhitePaperWithoutItsScreenColours) {
    // A point, a triangle, and a translation with its triangles, in colours on screen.
    choose(window, cm_dreieck);
    choose(window, cm_aff_abb);
    choose(*frames()[1], 211);
    expect_form("Dreieck -> Bilddreieck", {"1", "2", "5", "1", "3", "6"});
    choose(*frames()[1], 302);
    for (const auto& [frame, command] :
         {std::pair<Frame*, int>{&window, cm_drucke_zeichnung}, {frames()[0], 411}, {frames()[1], 102}}) {
        // print() announces no question about replacing, so the PDF of the frame before has to go
        // first.
        QFile::remove("bild.pdf");
        print(*frame, command, "bild.pdf");
        const QImage bild = sheet("bild.pdf");
        EXPECT_GT(share_of_paper(bild), 0.9) << command;
        EXPECT_GT(count_pixels(bild, black), 300) << command;
        EXPECT_EQ(count_pixels(bild, coloured), 0) << command;
    }
    // The results of the point are white and blue on screen.
    QFile::remove("bild.pdf");
    print(window, cm_drucke_daten, "bild.pdf");
    const QImage daten = sheet("bild.pdf", 150);
    EXPECT_GT(count_pixels(daten, black), 300);
    EXPECT_EQ(count_pixels(daten, coloured), 0);
}

// The expected values fit half the first argument times dpi / 300: 3.5 * 1 = 3.5, and 3 * 4 = 12.
// At 180 that would be 2.1, where the whole number 2 is expected.
TEST(Printing, APixelKeepsItsSizeFrom300DpiOn) {
    EXPECT_EQ(dots_per_pixel(7, 180), 2);
    EXPECT_EQ(dots_per_pixel(7, 300), 3.5);
    EXPECT_EQ(dots_per_pixel(6, 1200), 12);
}

}  // namespace
}  // namespace lumarith
