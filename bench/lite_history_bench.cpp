// Saving the lite edition's history: 100,000 formulas of mixed ASCII and Chinese
// text written as GB18030 lines with CR LF, atomically. Peers in the same run:
// the same lines written as UTF-8 through QSaveFile (no code-page conversion),
// and the window's whole path from a filled memo (its text, split, written).
#include "HistoryFile.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 100000;

QStringList historyLines() {
    QStringList lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
        lines << (i % 3 == 0 ? QStringLiteral("(%1+2*pi)/3 = %2").arg(i).arg(i * 0.75, 0, 'f', 2)
                             : QStringLiteral("%1*50％+长度%2=%3").arg(i).arg(i % 97).arg(i / 2));
    return lines;
}

const QStringList& lines() {
    static const QStringList all = historyLines();
    return all;
}

void BM_EncodeHistory(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeHistory(lines()));
}
BENCHMARK(BM_EncodeHistory)->Unit(benchmark::kMillisecond);

void BM_WriteHistoryFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    for (auto _ : state)
        if (!WriteHistoryFile(path, lines()).isEmpty())
            state.SkipWithError("write failed");
}
BENCHMARK(BM_WriteHistoryFile)->Unit(benchmark::kMillisecond);

void BM_PeerUtf8SaveFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        for (const QString& line : lines()) {
            file.write(line.toUtf8());
            file.write("\r\n", 2);
        }
        file.commit();
    }
}
BENCHMARK(BM_PeerUtf8SaveFile)->Unit(benchmark::kMillisecond);

void BM_SaveFromFilledMemo(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    QPlainTextEdit memo;
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.setPlainText(lines().join(QLatin1Char('\n')));
    for (auto _ : state)
        if (!WriteHistoryFile(path, HistoryLines(memo.toPlainText())).isEmpty())
            state.SkipWithError("write failed");
}
BENCHMARK(BM_SaveFromFilledMemo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
