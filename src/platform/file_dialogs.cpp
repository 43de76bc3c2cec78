/*
 * Asks the user for file names and hands them to the functions that read and write files. Whether
 * a name is taken is checked here and not by Qt's dialog, and decides how the file is written: a
 * free name is created, an existing file is appended to or replaced only after a question.
 * `ask_for_pdf` writes nothing itself and lets a FileError pass to its caller, while the other
 * dialogs show it through `reporting_errors`.
 */
#include "platform/file_dialogs.h"

#include <QFileDialog>
#include <QLineEdit>

#include "platform/files.h"
#include "platform/list_dialog.h"
#include "platform/message_box.h"

namespace lumarith {
namespace {

/// Qt's own dialog, since that of the desktop may speak another language and ask questions of its own.
class Chooser : public QFileDialog {
public:
    Chooser(QWidget& owner, const QString& caption, const QString& pattern, AcceptMode mode)
        : QFileDialog(&owner, caption) {
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setNameFilters({pattern, "*"});
        setAcceptMode(mode);
        setFileMode(mode == AcceptSave ? AnyFile : ExistingFile);
    }

    std::optional<QString> ask() {
        if (exec() != Accepted) {
            return std::nullopt;
        }
        return with_quotes_.isEmpty() ? selectedFiles().value(0) : with_quotes_;
    }

protected:
    /// Qt takes a name with quotation marks for a list of names, and would use what stands between them.
    void accept() override {
        // The object name of the input field inside Qt's own dialog. If it is not found, Qt
        // handles every name.
        const auto* field = findChild<QLineEdit*>("fileNameEdit");
        if (field != nullptr && field->text().contains('"')) {
            with_quotes_ = directory().absoluteFilePath(field->text());
            // Passes by the checks in QFileDialog::accept, so that in open mode a missing file is
            // noticed only when it is read.
            done(Accepted);
        } else {
            QFileDialog::accept();
        }
    }

private:
    QString with_quotes_;
};

}  // namespace

bool reporting_errors(QWidget& owner, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const FileError& error) {
        show_error(owner, {"Dateifehler !", error.what()});
        return false;
    }
}

void save_report_as(QWidget& owner, const Report& report) {
    Chooser chooser(owner, "Daten speichern unter . . .", "*.txt", QFileDialog::AcceptSave);
    const auto name = chooser.ask();
    if (!name) {
        return;
    }
    bool taken = false;
    if (!reporting_errors(owner, [&] { taken = is_taken(*name); })) {
        return;
    }
    if (!taken) {
        // If another program takes the name after the check, this fails and leaves that file as it
        // is.
        reporting_errors(owner, [&] { create_file(*name, report.bytes()); });
    } else if (const auto append = ask_yes_no(owner, {"Achtung", "Datei existiert schon;--> anhängen ?"})) {
        // Reached for no as well as for yes, since the condition tests only that there is an
        // answer: yes appends, no replaces, and without an answer nothing is written.
        reporting_errors(owner, [&] { (*append ? append_to_file : replace_file)(*name, report.bytes()); });
    }
}

void list_file(QWidget& owner) {
    if (const auto name = Chooser(owner, "Daten lesen", "*.txt", QFileDialog::AcceptOpen).ask()) {
        // The list is made inside the call, so that a FileError from its construction is shown
        // too.
        reporting_errors(owner, [&] { TList(*name, &owner).exec(); });
    }
}

void ChosenFile::write(std::string_view bytes) const {
    (replacing ? replace_file : create_file)(name, bytes);
}

std::optional<ChosenFile> ask_for_pdf(QWidget& owner, const QString& name, bool chosen) {
    const auto choose = [&owner](const QString& proposal) {
        Chooser chooser(owner, "In PDF-Datei drucken", "*.pdf", QFileDialog::AcceptSave);
        chooser.selectFile(proposal);
        return chooser.ask();
    };
    std::optional<QString> target = chosen ? name : choose(name);
    while (target && is_taken(*target)) {
        const Message question{"Achtung",
                               "Die Datei\n" + target->toStdString() + "\nexistiert schon. Ersetzen ?"};
        const std::optional<bool> replace = ask_yes_no(owner, question, /*enter_is_yes=*/false);
        if (replace.value_or(false)) {
            return ChosenFile{*target, true};
        }
        // After a no the user chooses again, with the same name proposed; without an answer the
        // target becomes empty and the loop ends.
        target = replace.has_value() ? choose(*target) : std::nullopt;
    }
    return target ? std::optional<ChosenFile>(ChosenFile{*target, false}) : std::nullopt;
}

}  // namespace lumarith
