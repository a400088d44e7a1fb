// The print preview on long sheets: laying the lines out on pages, opening the
// preview window (layout, showing, first paint) and scrolling through it, on
// Qt's offscreen platform. Scrolling repaints the view once per step; its cost
// should not depend on the sheet's length, since only the pages in view are
// drawn.
#include "DesktopSetup.h"
#include "PreviewLayout.h"
#include "QHsoftPreview.h"
#include "U_Preview.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

// A sheet of `count` lines as people write them: a formula and a comment.
QStringList Sheet(int count) {
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("+%1.25*(1+%2%) '第%1项 材料费用").arg(i).arg(i % 17);
    return lines;
}

TQHsoftPreview* Component(TQHsoftPreviewForm& form) {
    return form.findChild<TQHsoftPreview*>(QStringLiteral("npvNicePreview"));
}

void BM_LayoutPreviewPages(benchmark::State& state) {
    const QStringList sheet = Sheet(static_cast<int>(state.range(0)));
    TQHsoftPreview preview;
    for (auto _ : state)
        LayoutPreviewPages(sheet, preview);
    state.counters["pages"] = preview.PageCount();
}
BENCHMARK(BM_LayoutPreviewPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What the Print command does up to the first picture of the preview window.
void BM_OpenPreview(benchmark::State& state) {
    const QStringList sheet = Sheet(static_cast<int>(state.range(0)));
    TQHsoftPreviewForm form;
    for (auto _ : state) {
        form.LayOutLines(sheet);
        form.show();
        const QPixmap shown = form.grab(); // paints the window as the screen would
        benchmark::DoNotOptimize(shown.cacheKey());
        form.hide();
    }
    state.counters["pages"] = Component(form)->PageCount();
}
BENCHMARK(BM_OpenPreview)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One scroll step (a tenth of the view's height) and the repaint it causes,
// at a zoom percentage of the list: 100 fits the page width.
void BM_ScrollPreview(benchmark::State& state) {
    const QStringList sheet = Sheet(static_cast<int>(state.range(0)));
    TQHsoftPreviewForm form;
    form.LayOutLines(sheet);
    form.show();
    auto* zoom = form.findChild<QComboBox*>(QStringLiteral("drpZoom"));
    const int entry = zoom->findText(QString::number(state.range(1)) + QLatin1Char('%'));
    zoom->setCurrentIndex(entry);
    emit zoom->activated(entry);
    TQHsoftPreview* preview = Component(form);
    QScrollBar* bar = preview->verticalScrollBar();
    const int step = preview->viewport()->height() / 10;
    for (auto _ : state) {
        bar->setValue(bar->value() + step >= bar->maximum() ? 0 : bar->value() + step);
        const QPixmap frame = preview->viewport()->grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
    state.counters["pages"] = preview->PageCount();
}
BENCHMARK(BM_ScrollPreview)
    ->Args({1000, 100})
    ->Args({10000, 100})
    ->Args({10000, 15})
    ->Args({10000, 400})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SetUpDesktop(app); // the print font's stand-in, as in the program
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
