#pragma once

#include "Platform/UI/Controllers/AnsweringViewController.h"

#include <QColor>
#include <QFileDialog>
#include <optional>

// A file chooser presented as a sheet inside the window: Qt's own file dialog, held as
// a plain widget, so nothing waits for it in a nested event loop. It closes itself and
// answers once, after it is gone: with the chosen path, or with nothing when the user
// cancels, presses Escape or drags the sheet away. No answer comes when the screen
// that presented it goes away first.
class FileChooserViewController : public AnsweringViewController
{
    Q_OBJECT

public:
    using Answer = std::function<void(std::optional<QString> path)>;

    // The chooser's colours: the phone's dark sheet unless the app sets another.
    struct Look
    {
        QColor background{0x1C, 0x1C, 0x1E};
        QColor field{0x2C, 0x2C, 0x2E};
        QColor text{Qt::white};
        QColor secondaryText{0xA1, 0xA1, 0xA6};
        QColor accent{0x0A, 0x84, 0xFF};
    };

    // `configure` sets the dialog's mode, filters and folder before it is shown.
    FileChooserViewController(std::function<void(QFileDialog &dialog)> configure, Answer answer);

    // The embedded dialog, once the view is loaded.
    QFileDialog *dialog() const { return m_dialog; }

    bool goBack() override;

    static Look &look();

protected:
    QWidget *loadView() override;

private:
    void close(std::optional<QString> path);

    std::function<void(QFileDialog &)> m_configure;
    Answer m_answer;
    QPointer<QFileDialog> m_dialog;
};
