#pragma once

#include "Platform/Foundation/SystemSettingsChoices.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "SystemSettingsPage.h"

#include <QPointer>

class AppRelauncher;
class InsettedLabel;
class Switch;

// The page of the phone's settings app for this app, full screen: the camera switch
// and the preferred language, each choice written to the platform's settings on a
// worker at once. A language written makes the app start again in it; where it cannot
// start again, the note under the languages says it applies at the next start, and a
// start again that fails only when tried says so in a message. Done (or Escape) goes
// back to the app.
class SystemSettingsPageViewController : public ViewController
{
    Q_OBJECT

public:
    // The look of the phone's settings app in its dark appearance.
    static constexpr int barHeight = 44;
    static constexpr int rowHeight = 44;
    static constexpr int groupInset = 16; // the groups' distance from the sides
    static constexpr int groupRadius = 10;
    static constexpr int textInset = 16; // the rows' text inside a group
    static constexpr int headerTop = 28; // above a group's header
    static constexpr int headerGap = 8;  // between a header and its group
    static constexpr int footerGap = 8;  // between a group and its note

    SystemSettingsPageViewController(SystemSettingsPage::Texts texts, AppRelauncher &relauncher);

    // The choices as the page shows them.
    const SystemSettingsChoices::Values &values() const { return m_values; }
    // As the user does with the rows: the language's tag, empty to follow the system.
    void chooseLanguage(const QString &tag);
    void setCameraAllowed(bool allowed);
    bool goBack() override;

protected:
    QWidget *loadView() override;

private:
    void updateChoices();
    // Writes the choices on a worker; one write at a time, the latest choices last.
    void save();
    void saved(bool written);
    void showAlert(const QString &message);

    SystemSettingsPage::Texts m_texts;
    AppRelauncher &m_relauncher;
    // What the note under the languages says a new language does.
    bool m_restartsInNewLanguage;
    SystemSettingsChoices::Values m_values;
    // What the file holds, as far as the page knows: a failed write goes back to it.
    SystemSettingsChoices::Values m_stored;
    bool m_saving = false;
    bool m_saveAgain = false;
    bool m_relaunchWhenSaved = false;
    // Done was tapped while a choice was still being written: the page closes once it is.
    bool m_closeWhenSaved = false;
    QPointer<Switch> m_cameraSwitch;
    QPointer<InsettedLabel> m_note;
    QList<QWidget *> m_languageRows;
};
