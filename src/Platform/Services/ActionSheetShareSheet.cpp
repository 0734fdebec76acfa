/*
 * Presents an action sheet that copies a picture or text to the clipboard, or that leads from a
 * save dialog, through an optional replace question, to a write on a worker thread. Each step
 * captures the presenter, the texts and the completion and passes them on to the next. The
 * completion is called only when the copy or the write succeeds, with the activity that was done.
 * Handlers that the user may trigger later hold the presenter through a QPointer and do nothing
 * once it is gone.
 */
#include "ActionSheetShareSheet.h"

#include "FileChooserViewController.h"
#include "PictureFiles.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Window/Window.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

const QString jpegSuffix = u"jpg"_s;
const QString pngSuffix = u"png"_s;
const QString jpegFilter = u"*.jpg *.jpeg"_s;
const QString pngFilter = u"*.png"_s;

// The path with a picture suffix: a name without one, or with another, gets a ".jpg".
QString withPictureSuffix(const QString &path)
{
    // Example: "shot.PNG" keeps its name, because the suffix is compared lower-cased; "shot.gif"
    // becomes "shot.gif.jpg".
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool known = suffix == jpegSuffix || suffix == u"jpeg"_s || suffix == pngSuffix;
    return known ? path : path + u'.' + jpegSuffix;
}

using Texts = ShareSheet::Texts;
using Completion = ShareSheet::Completion;

void showFailure(ViewController &presenter, const Texts &texts)
{
    auto *alert =
        new AlertController(texts.failureTitle, texts.failureMessage, AlertController::Style::alert);
    // The alert's one button only dismisses it, because its handler is empty.
    alert->addAction({texts.ok, AlertController::ActionStyle::cancel, {}});
    presenter.present(alert, true);
}

void write(ViewController &presenter, const QImage &image, const QString &path, const Texts &texts,
           const Completion &completion)
{
    // The picture is encoded and written on the blocking pool, off the GUI thread; the result
    // lambda then shows the failure alert or reports saveToFile.
    runOnWorker(
        blockingPool(), &presenter, [image, path] { return PictureFiles::write(image, path); },
        [origin = &presenter, texts, completion](bool written) {
            if (!written) {
                showFailure(*origin, texts);
            } else if (completion) {
                completion(ShareSheet::Activity::saveToFile);
            }
        });
}

void confirmReplacing(ViewController &presenter, const QImage &image, const QString &path, const Texts &texts,
                      const Completion &completion)
{
    const QFileInfo file(path);
    // A file that does not exist yet is written without asking.
    if (!file.exists()) {
        write(presenter, image, path, texts, completion);
        return;
    }
    auto *alert =
        new AlertController({}, texts.replaceQuestion.arg(file.fileName()), AlertController::Style::alert);
    alert->addAction({texts.cancel, AlertController::ActionStyle::cancel, {}});
    alert->addAction({texts.replace, AlertController::ActionStyle::destructive,
                      [origin = QPointer<ViewController>(&presenter), image, path, texts, completion] {
                          // The user may answer after the presenter is gone; then nothing is
                          // written.
                          if (origin) {
                              write(*origin, image, path, texts, completion);
                          }
                      }});
    presenter.present(alert, true);
}

void chooseFile(ViewController &presenter, const QImage &image, const Texts &texts,
                const Completion &completion)
{
    // The proposed name is a base name made from the shared clock's current time, with a .jpg
    // suffix.
    const QString name = PictureFiles::baseName(Clock::shared().now()) + u'.' + jpegSuffix;
    auto *chooser = new FileChooserViewController(
        [name](QFileDialog &dialog) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilters({jpegFilter, pngFilter});
            // The dialog starts with JPEG, matching the first name filter.
            dialog.setDefaultSuffix(jpegSuffix);
            // A name typed without a suffix takes the kind of file the filter shows.
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                             [&dialog](const QString &filter) {
                                 // The filter arrives as its whole string, so it is compared with
                                 // pngFilter exactly.
                                 dialog.setDefaultSuffix(filter == pngFilter ? pngSuffix : jpegSuffix);
                             });
            dialog.setDirectory(PictureFiles::browsingFolder());
            dialog.selectFile(name);
        },
        // The chooser answers only while the presenter lives: it is the presenter's child.
        [origin = &presenter, image, texts, completion](std::optional<QString> path) {
            if (path) {
                // A name the user typed with some other suffix still lacks a picture suffix, so it
                // is given one before the replace check.
                confirmReplacing(*origin, image, withPictureSuffix(*path), texts, completion);
            }
        });
    presenter.present(chooser, true);
}

// On a tablet the sheet is a popover standing in the middle of the window, without an
// arrow; on a phone a sheet at the bottom.
void presentSheet(ViewController &presenter, AlertController *sheet)
{
    const Window *shownIn = presenter.window();
    // When the presenter has no window, the sheet is shown as it is on a phone.
    if (shownIn && shownIn->profile().kind == DeviceProfile::Kind::tablet) {
        QWidget *view = presenter.view();
        // The window's centre is mapped into the presenter's view, because the anchor is given in
        // that view's coordinates.
        const QPointF middle =
            view->mapFrom(shownIn, QPointF(shownIn->width() / 2.0, shownIn->height() / 2.0));
        sheet->setPopoverAnchor({view, QRectF(middle, QSizeF()), AlertController::PopoverArrow::none});
    }
    presenter.present(sheet, true);
}

} // namespace

void ActionSheetShareSheet::share(ViewController &presenter, const QImage &image, const Texts &texts,
                                  Completion completion)
{
    auto *sheet = new AlertController({}, {}, AlertController::Style::actionSheet);
    sheet->addAction({texts.copyPicture, AlertController::ActionStyle::defaultStyle,
                      [origin = QPointer<ViewController>(&presenter), image, completion] {
                          // The clipboard is set even when the presenter is gone; only the
                          // completion needs the presenter to be alive.
                          QGuiApplication::clipboard()->setImage(image);
                          if (origin && completion) {
                              completion(Activity::copyToClipboard);
                          }
                      }});
    sheet->addAction({texts.saveAs, AlertController::ActionStyle::defaultStyle,
                      [origin = QPointer<ViewController>(&presenter), image, texts, completion] {
                          if (origin) {
                              chooseFile(*origin, image, texts, completion);
                          }
                      }});
    sheet->addAction({texts.cancel, AlertController::ActionStyle::cancel, {}});
    presentSheet(presenter, sheet);
}

void ActionSheetShareSheet::shareTexts(ViewController &presenter, const QStringList &items,
                                       const Texts &texts)
{
    // An empty item shares nothing, so it leaves no empty line behind.
    QStringList lines = items;
    // Example: the items "a", "" and "b" copy as "a\nb".
    lines.removeAll(QString());
    auto *sheet = new AlertController({}, {}, AlertController::Style::actionSheet);
    sheet->addAction({texts.copy, AlertController::ActionStyle::defaultStyle,
                      [text = lines.join(u'\n')] { QGuiApplication::clipboard()->setText(text); }});
    sheet->addAction({texts.cancel, AlertController::ActionStyle::cancel, {}});
    presentSheet(presenter, sheet);
}
