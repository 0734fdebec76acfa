#include "FileChooserViewController.h"

#include <QVBoxLayout>

FileChooserViewController::FileChooserViewController(std::function<void(QFileDialog &)> configure,
                                                     Answer answer)
    : AnsweringViewController([answer] { answer(std::nullopt); })
    , m_configure(std::move(configure))
    , m_answer(std::move(answer))
{
    setModalPresentationStyle(PresentationStyle::sheet);
}

FileChooserViewController::Look &FileChooserViewController::look()
{
    static Look shared;
    return shared;
}

QWidget *FileChooserViewController::loadView()
{
    const Look &look = this->look();
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("fileChooser"));
    QPalette colors = view->palette();
    colors.setColor(QPalette::Window, look.background);
    colors.setColor(QPalette::WindowText, look.text);
    colors.setColor(QPalette::Base, look.field);
    colors.setColor(QPalette::AlternateBase, look.background);
    colors.setColor(QPalette::Text, look.text);
    colors.setColor(QPalette::PlaceholderText, look.secondaryText);
    colors.setColor(QPalette::Button, look.field);
    colors.setColor(QPalette::ButtonText, look.text);
    colors.setColor(QPalette::Highlight, look.accent);
    colors.setColor(QPalette::HighlightedText, look.text);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colors.setColor(QPalette::Disabled, role, look.secondaryText);
    }
    view->setPalette(colors);
    view->setAutoFillBackground(true);

    m_dialog = new QFileDialog(view);
    m_dialog->setWindowFlags(Qt::Widget);
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Qt's dialog asks some questions (a missing file, replacing a file, deleting one)
    // in message boxes that wait in a nested event loop. Any name is let through
    // instead, the caller handles a missing or existing file, and nothing can be
    // deleted or renamed.
    m_dialog->setFileMode(QFileDialog::AnyFile);
    m_dialog->setOption(QFileDialog::DontConfirmOverwrite);
    m_dialog->setOption(QFileDialog::ReadOnly);
    if (const auto configure = std::exchange(m_configure, {})) {
        configure(*m_dialog);
    }
    // Its context menus wait in a nested event loop too.
    for (QWidget *part : m_dialog->findChildren<QWidget *>()) {
        part->setContextMenuPolicy(Qt::NoContextMenu);
    }
    connect(m_dialog, &QFileDialog::fileSelected, this, [this](const QString &path) { close(path); });
    connect(m_dialog, &QDialog::rejected, this, [this] { close(std::nullopt); });

    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_dialog);
    return view;
}

bool FileChooserViewController::goBack()
{
    if (m_dialog) {
        m_dialog->reject();
    }
    return true;
}

void FileChooserViewController::close(std::optional<QString> path)
{
    closeWithAnswer([answer = m_answer, path = std::move(path)] { answer(path); });
}
