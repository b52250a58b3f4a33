#include "desktop/window/glyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon glyph(const QString& name) {
    // Rendered here rather than through an icon-engine plugin, so nothing depends on plugins.
    QSvgRenderer renderer(QStringLiteral(":/glyphs/%1.svg").arg(name));
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
