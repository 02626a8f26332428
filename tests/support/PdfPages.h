#pragma once

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <utility>
#include <vector>

// A PDF as a reader sees it, through poppler's tools (poppler-utils): its text, each page's
// words with their boxes, and a page drawn as an image.

// The output of a poppler tool run on a file, e.g. pdftotext's text, one form feed a page.
inline QString PopplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2")
            .arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfWord
{
    QString text;
    QRectF box; // in points, from the page's top-left corner
};

// Each page's words, as pdftotext -bbox finds them.
inline std::vector<std::vector<PdfWord>> PdfWords(const QString &pdf)
{
    const QString xml = PopplerOutput(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<std::vector<PdfWord>> pages;
    static const QRegularExpression tag(
        QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" )re"
                       R"re(yMax="([\d.]+)">([^<]*)</word>)re"));
    for (const QRegularExpressionMatch &m : tag.globalMatch(xml)) {
        if (m.captured(0) == QLatin1String("<page ")) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            continue;
        const double left = m.captured(1).toDouble(), top = m.captured(2).toDouble();
        pages.back().push_back({m.captured(5), QRectF(left, top, m.captured(3).toDouble() - left,
                                                      m.captured(4).toDouble() - top)});
    }
    return pages;
}

// The page (counted from 1) drawn at `dpi` dots per inch.
inline QImage PdfPageImage(const QString &pdf, int page, int dpi)
{
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    PopplerOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                   QString::number(page), QStringLiteral("-l"), QString::number(page),
                   QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

// How a node's circle filled in one colour is outlined on a page, read along the row through
// its middle, going left from its fill: the first run of ink (its outline, thick for a node
// the step looks at), the paper after it, and a second run of ink (the target's outer ring).
struct CircleEdge
{
    int radius = 0; // of the fill, in pixels
    int ink = 0;
    int gap = 0;
    int secondInk = 0;
};

// The circles of at least `least` pixels of radius filled exactly in `fill`.
inline std::vector<CircleEdge> CirclesFilled(const QImage &image, QColor fill, int least)
{
    const QRgb colour = fill.rgb();
    std::vector<bool> seen(std::size_t(image.width() * image.height()), false);
    const auto index = [&](int x, int y) { return std::size_t(y * image.width() + x); };
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    const auto paper = [&](int x, int y) { return qGray(image.pixel(x, y)) > 200; };
    std::vector<CircleEdge> circles;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[index(x, y)] || image.pixel(x, y) != colour)
                continue;
            // The fill's extent, by a flood over its colour.
            int left = x, right = x, top = y, bottom = y;
            std::deque<std::pair<int, int>> open{{x, y}};
            seen[index(x, y)] = true;
            while (!open.empty()) {
                const auto [px, py] = open.front();
                open.pop_front();
                left = std::min(left, px), right = std::max(right, px);
                top = std::min(top, py), bottom = std::max(bottom, py);
                for (const auto &[dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = px + dx, ny = py + dy;
                    if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() &&
                        !seen[index(nx, ny)] && image.pixel(nx, ny) == colour) {
                        seen[index(nx, ny)] = true;
                        open.emplace_back(nx, ny);
                    }
                }
            }
            CircleEdge circle;
            circle.radius = (right - left + 1) / 2;
            if (circle.radius < least)
                continue;
            const int row = (top + bottom) / 2;
            int at = left;
            while (at < right && image.pixel(at, row) != colour)
                ++at;
            // Out from the fill: the antialiased edge, then the runs, within the marks' reach.
            const int end = std::max(0, at - circle.radius);
            --at;
            while (at > end && !dark(at, row) && !paper(at, row))
                --at;
            for (; at > end && dark(at, row); --at)
                ++circle.ink;
            for (; at > end && !dark(at, row); --at)
                ++circle.gap;
            for (; at > end && dark(at, row); --at)
                ++circle.secondInk;
            if (circle.secondInk == 0)
                circle.gap = 0;
            circles.push_back(circle);
        }
    return circles;
}
