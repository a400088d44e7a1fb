#pragma once
// A paint device that keeps the texts drawn on it with their baselines instead
// of pixels, so a test can read back what a page holds and where. Runs drawn
// in different fonts (a Chinese character in a fallback font) are joined back
// into one line by baseline and x position.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPointF>
#include <QString>
#include <QTextItem>

#include <map>
#include <vector>

namespace testsupport {

struct TextRun {
    QPointF baseline; // start of the run on its baseline
    QString text;
};

class TextRecordingEngine final : public QPaintEngine {
  public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        runs.push_back({transform.map(p), item.text()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<TextRun> runs;

  private:
    QTransform transform;
};

// A page-sized device at the screen's resolution.
class TextRecordingDevice final : public QPaintDevice {
  public:
    explicit TextRecordingDevice(QSize size = {816, 1056}) : pageSize(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    const std::vector<TextRun>& runs() const { return engine.runs; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return pageSize.width();
        case PdmHeight:
            return pageSize.height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return QPicture().logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return QPicture().logicalDpiY();
        case PdmDepth:
            return 32;
        default:
            return QPaintDevice::metric(metric);
        }
    }

  private:
    QSize pageSize;
    mutable TextRecordingEngine engine;
};

struct DrawnLine {
    double x = 0;        // left end of the line
    double baseline = 0; // y of its baseline
    QString text;
};

// The runs joined into lines: one line per baseline, top to bottom, each
// line's runs in x order.
inline std::vector<DrawnLine> JoinIntoLines(const std::vector<TextRun>& runs) {
    std::map<long, std::multimap<double, QString>> byBaseline;
    for (const TextRun& run : runs)
        byBaseline[std::lround(run.baseline.y() * 8)].emplace(run.baseline.x(), run.text);
    std::vector<DrawnLine> lines;
    for (const auto& [key, pieces] : byBaseline) {
        DrawnLine line{pieces.begin()->first, key / 8.0, {}};
        for (const auto& piece : pieces)
            line.text += piece.second;
        lines.push_back(line);
    }
    return lines;
}

// The lines a recorded page holds.
inline std::vector<DrawnLine> LinesOnPage(const QPicture& page, QSize pageSize) {
    TextRecordingDevice device(pageSize);
    QPainter painter(&device);
    painter.drawPicture(0, 0, page);
    painter.end();
    return JoinIntoLines(device.runs());
}

} // namespace testsupport
