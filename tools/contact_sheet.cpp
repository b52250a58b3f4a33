// Draws every curve of the built-in library with its inversion at the default circle
// into one PNG grid with the names beneath, as the window shows each after a click.
// The sheet is large; pages of twelve curves each are easier to look at.
//
//   orbilux-contact-sheet [--] SHEET.png [PAGE_PREFIX]   (pages: PAGE_PREFIX-01.png, ...)
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/curve_choice.h"
#include "app/curve_library.h"
#include "app/scene.h"
#include "desktop/canvas/cp1252.h"
#include "desktop/export/picture_export.h"
#include "ugraph/tf_graph.h"

namespace {

// Half the window's paint box: the same x range from -6 to 6 and the same aspect ratio.
constexpr int PanelWidth = 392;
constexpr int PanelHeight = 341;
constexpr int NameHeight = 22;
constexpr int SheetColumns = 8;
constexpr int PageColumns = 4;
constexpr int PageRows = 3;

constexpr const char* Usage =
    "usage: orbilux-contact-sheet [--] SHEET.png [PAGE_PREFIX]\n"
    "Draws every library curve with its inversion into SHEET.png; with PAGE_PREFIX also\n"
    "pages of twelve curves, PAGE_PREFIX-01.png, PAGE_PREFIX-02.png, ...\n";

// The file names from the arguments, or the exit code when there is nothing to draw: 0 after
// the help, 2 for an unknown option or a wrong count (a name starting with "-" follows "--").
struct Arguments {
    std::vector<const char*> files;
    std::optional<int> exitCode;
};

Arguments parseArguments(int argc, char** argv) {
    Arguments arguments;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            arguments.files.push_back(argv[i]);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "-h" || a == "--help") {
            std::fputs(Usage, stdout);
            arguments.exitCode = 0;
            return arguments;
        } else {
            std::fprintf(stderr, "orbilux-contact-sheet: unknown option %s\n%s", argv[i], Usage);
            arguments.exitCode = 2;
            return arguments;
        }
    }
    if (arguments.files.empty() || arguments.files.size() > 2) {
        std::fputs(Usage, stderr);
        arguments.exitCode = 2;
    }
    return arguments;
}

struct Panel {
    QString name;
    QImage picture;
};

QImage grid(const std::vector<Panel>& panels, std::size_t first, std::size_t count, int columns) {
    const int rows = static_cast<int>((count + columns - 1) / columns);
    QImage sheet(columns * PanelWidth, rows * (PanelHeight + NameHeight), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(QFont(QStringLiteral("Verdana"), 10));
    for (std::size_t i = 0; i < count; ++i) {
        const Panel& panel = panels[first + i];
        const int x = static_cast<int>(i % columns) * PanelWidth;
        const int y = static_cast<int>(i / columns) * (PanelHeight + NameHeight);
        painter.drawImage(x, y, panel.picture);
        painter.setPen(Qt::gray);
        painter.drawRect(x, y, PanelWidth - 1, PanelHeight + NameHeight - 1);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + 4, y + PanelHeight, PanelWidth - 8, NameHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1. %2").arg(first + i + 1).arg(panel.name));
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments arguments = parseArguments(argc, argv);
    if (arguments.exitCode) {
        return *arguments.exitCode;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<std::string> lines;
    if (!loadCurveLibrary(lines, CurveLibraryResource)) {
        std::fprintf(stderr, "orbilux-contact-sheet: the curve library cannot be read\n");
        return 1;
    }
    // One scene through the whole library, as a window whose list is clicked entry by entry.
    Scene scene;
    const TFGraph graph;

    std::vector<Panel> panels;
    for (std::size_t i = 0; i < lines.size(); i += 3) {
        const QString name = fromCp1252(lines[i]);
        const std::optional<CurveFormulas> curve = libraryCurve(name.toStdString());
        if (!curve) {
            std::fprintf(stderr, "orbilux-contact-sheet: %s is not in the list\n",
                         lines[i].c_str());
            return 1;
        }
        chooseCurve(scene, *curve);
        panels.push_back({name, renderPicture(scene, &graph, PanelWidth, PanelHeight)});
    }
    if (!grid(panels, 0, panels.size(), SheetColumns)
             .save(QString::fromLocal8Bit(arguments.files[0]), "PNG")) {
        std::fprintf(stderr, "orbilux-contact-sheet: cannot write %s\n", arguments.files[0]);
        return 1;
    }
    if (arguments.files.size() == 2) {
        const std::size_t perPage = PageColumns * PageRows;
        for (std::size_t first = 0, page = 1; first < panels.size(); first += perPage, ++page) {
            const std::size_t count = std::min(perPage, panels.size() - first);
            const QString file = QStringLiteral("%1-%2.png")
                                     .arg(QString::fromLocal8Bit(arguments.files[1]))
                                     .arg(page, 2, 10, QLatin1Char('0'));
            if (!grid(panels, first, count, PageColumns).save(file, "PNG")) return 1;
        }
    }
    return 0;
}
