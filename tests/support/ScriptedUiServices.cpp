/*
 * Implements the scripted desktop seam: building the object installs it as the UI services and
 * destroying it uninstalls it. Each prompt first records what the program showed in a public list,
 * then takes the front of its own queue of scripted answers. When a queue is empty, the prompt
 * adds a GoogleTest failure and returns a refusing value (Cancel, an empty path, nullopt or a null
 * printer), so the program goes on instead of blocking. The destructor fails the test for any
 * answer still queued. This means scripting too many answers fails as surely as scripting too few.
 */
#include "ScriptedUiServices.h"

#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

namespace testsupport {

using platform::MsgButtons;
using platform::MsgResult;

// The seam is live from construction, so a fixture must build this object before anything that
// asks for desktop services.
ScriptedUiServices::ScriptedUiServices() {
    platform::setUiServices(this);
}

ScriptedUiServices::~ScriptedUiServices() {
    // Uninstalled before the checks, so nothing reaches this object once it is gone.
    platform::setUiServices(nullptr);
    EXPECT_TRUE(messageAnswers.empty()) << "scripted message answers left unused";
    EXPECT_TRUE(fileAnswers.empty()) << "scripted file names left unused";
    EXPECT_TRUE(fontAnswers.empty()) << "scripted fonts left unused";
    EXPECT_TRUE(colorAnswers.empty()) << "scripted colours left unused";
    EXPECT_TRUE(pdfAnswers.empty()) << "scripted print jobs left unused";
}

MsgResult ScriptedUiServices::messageBox(QWidget*, const QString& caption, const QString& text,
                                         platform::MsgIcon icon, MsgButtons buttons) {
    messages.append({caption, text, icon, buttons});
    // An Ok-only box is still recorded in messages but takes no scripted answer, so answerMessage
    // is needed only for real questions.
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok; // nothing to decide
    if (messageAnswers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        // Cancel keeps the program from acting on a question nobody scripted.
        return MsgResult::Cancel;
    }
    const MsgResult answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

QString ScriptedUiServices::openFileName(QWidget*, const QString& caption, const QString& dir,
                                         const QString& filter) {
    // Open and save dialogs share one answer queue through nextFileAnswer, so their paths are
    // taken in call order whichever kind asks.
    fileDialogs.append({false, caption, dir, filter});
    return nextFileAnswer(caption);
}

QString ScriptedUiServices::saveFileName(QWidget*, const QString& caption, const QString& dir,
                                         const QString& filter) {
    fileDialogs.append({true, caption, dir, filter});
    return nextFileAnswer(caption);
}

QString ScriptedUiServices::nextFileAnswer(const QString& caption) {
    if (fileAnswers.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << caption.toStdString();
        return {};
    }
    const QString path = fileAnswers.front();
    fileAnswers.pop_front();
    return path;
}

std::optional<platform::FontChoice> ScriptedUiServices::chooseFont(QWidget*, const QFont& initial,
                                                                   const QColor& color) {
    // Recorded before the queue check, so even an unexpected font dialog leaves its starting font
    // for the test to inspect.
    fontDialogOpenedWith = platform::FontChoice{initial, color};
    if (fontAnswers.empty()) {
        ADD_FAILURE() << "unexpected font dialog";
        return std::nullopt;
    }
    // A scripted nullopt passes through unchanged, so a test can script a refusal as well as a
    // choice.
    const auto font = fontAnswers.front();
    fontAnswers.pop_front();
    return font;
}

std::optional<QColor> ScriptedUiServices::chooseColor(QWidget*, const QColor&) {
    if (colorAnswers.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    const auto color = colorAnswers.front();
    colorAnswers.pop_front();
    return color;
}

void ScriptedUiServices::setClipboardText(const QString& text) {
    clipboard = text;
    // Counts writes, so a test can tell two writes of the same text from one.
    ++clipboardWrites;
}

bool ScriptedUiServices::openUrl(const QUrl& url) {
    openedUrls.append(url);
    return openUrlSucceeds;
}

std::unique_ptr<QPrinter> ScriptedUiServices::defaultPrinter() {
    // With no printer named, no print job starts; this path takes no PDF answer and adds no
    // failure.
    if (printer.isEmpty())
        return nullptr;
    if (pdfAnswers.empty()) {
        ADD_FAILURE() << "unexpected print job";
        return nullptr;
    }
    // Each job writes a PDF to the next scripted path. The path is added to printedPdfs before it
    // is popped, so the test can read the file back.
    auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    job->setOutputFormat(QPrinter::PdfFormat);
    job->setOutputFileName(pdfAnswers.front());
    // Without a scripted size, the job keeps QPrinter's default page size.
    if (paperInches)
        job->setPageSize(QPageSize(*paperInches, QPageSize::Inch));
    printedPdfs.append(pdfAnswers.front());
    pdfAnswers.pop_front();
    return job;
}

int ScriptedUiServices::showModal(QDialog& dialog) {
    modalWindows.append(&dialog);
    // Returns at once without running the dialog's event loop; the pointer is kept so the test can
    // inspect the dialog.
    return 0; // as if closed at once with the close box
}

} // namespace testsupport
