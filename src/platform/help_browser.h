#pragma once

#include <QTextBrowser>

namespace lumarith {

/// Sets Markdown pages for reading: dark on white, with room between their parts, in a column that stays
/// narrow however wide the window is.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser();

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace lumarith
