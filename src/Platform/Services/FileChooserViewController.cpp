#include "FileChooserViewController.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QProxyStyle>
#include <QVBoxLayout>

namespace {

// The application's style, with every text it draws laid out left to right.
class LeftToRightTextStyle : public QProxyStyle
{
public:
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        QProxyStyle::drawItemText(painter, rect, flags | Qt::TextForceLeftToRight, palette, enabled, text,
                                  textRole);
    }
};

} // namespace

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
    // Buttons with words only, as the phone's: a desktop's icon beside a right-to-left
    // word pushed the word out of its button.
    for (const QDialogButtonBox *box : m_dialog->findChildren<QDialogButtonBox *>()) {
        for (QAbstractButton *button : box->buttons()) {
            button->setIcon(QIcon());
        }
    }
    // File patterns ("*.jpg *.jpeg") read left to right in any language: laid out right
    // to left they turn into "jpg *.jpeg.*". The list takes its direction from the box,
    // the box's own text from its style. Kinds named in words keep the interface's way.
    auto *kinds = m_dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (kinds && !m_dialog->testOption(QFileDialog::HideNameFilterDetails)) {
        kinds->setLayoutDirection(Qt::LeftToRight);
        auto *style = new LeftToRightTextStyle;
        style->setParent(kinds);
        kinds->setStyle(style);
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
