#pragma once

#include <QMainWindow>

class QTextBrowser;

namespace lumarith {

/// The window that shows the Markdown pages of the resources. The name of the page about a context begins
/// with its number: "help/201_punkt.md".
class HelpViewer : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* owner = nullptr);

    /// The one viewer of that window. It is made when it is first asked for, and ends with its owner.
    static HelpViewer& of(QWidget& owner);

    void show_index();
    /// Shows the index if there is no page for the context.
    void show_context(int context);

private:
    void add_buttons();
    void show_page(const QString& name);

    QTextBrowser* browser_;
};

}  // namespace lumarith
