#pragma once

#include "InstantAnimations.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Services/FileChooserViewController.h"
#include "Platform/UI/Window/Window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

// A shown window with a root screen to present from; animations finish at once.
class PresentingWindow : public testing::Test
{
protected:
    PresentingWindow()
    {
        window.setRootViewController(root);
        window.show();
    }

    // The screen on top, as the user sees it.
    ViewController *topmost() const
    {
        ViewController *top = root;
        while (top->presentedViewController()) {
            top = top->presentedViewController();
        }
        return top;
    }

    FileChooserViewController *chooser() const
    {
        return qobject_cast<FileChooserViewController *>(topmost());
    }

    // Picks `path` in the file chooser on top, as the user does by typing it and clicking
    // the dialog's Open or Save button.
    void choose(const QString &path) const
    {
        QFileDialog *dialog = chooser() ? chooser()->dialog() : nullptr;
        ASSERT_NE(dialog, nullptr) << "no file chooser is shown";
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        const auto *box = dialog->findChild<QDialogButtonBox *>();
        ASSERT_NE(box, nullptr);
        const QList<QAbstractButton *> buttons = box->buttons();
        const auto found = std::find_if(buttons.begin(), buttons.end(), [box](QAbstractButton *button) {
            return box->buttonRole(button) == QDialogButtonBox::AcceptRole;
        });
        ASSERT_NE(found, buttons.end());
        QTest::mouseClick(*found, Qt::LeftButton);
    }

    // Lets every queued answer arrive and every worker finish, twice over: an answer may
    // start a worker whose result comes back queued.
    static void settle()
    {
        for (int round = 0; round < 2; ++round) {
            QCoreApplication::sendPostedEvents();
            waitForWorkers();
            QCoreApplication::sendPostedEvents();
        }
    }

    InstantAnimations instant;
    Window window;
    ViewController *root = new ViewController;
};
